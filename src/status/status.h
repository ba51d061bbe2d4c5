// Status: the outcome of an operation that can fail.
//
// A Status is either ok or failed. A failed status carries the message the
// user is shown for it (GBK text like every core text, normally naming what
// failed: the file, the table); an ok status carries no message. Whether it
// failed is a state of its own, never read from the message.
//
// Loaders, writers and the database connection return a Status; the type is
// [[nodiscard]], so a caller either looks at it or discards it in plain
// sight with ignoreError(). Copying is cheap enough for the paths it is
// used on (a failure copies its message, success copies nothing).
//
// This header holds no non-ASCII byte: the fuzz build compiles it as is.
#pragma once

#include <string>
#include <utility>

namespace nuvelo {

class [[nodiscard]] Status {
public:
    // Ok.
    Status() = default;

    // Failed with `message` (GBK).
    static Status failure(std::string message) { return Status(std::move(message)); }

    bool ok() const { return !failed_; }
    bool failed() const { return failed_; }
    // GBK; empty when ok.
    const std::string& message() const { return message_; }

    // Drops the outcome on purpose, where a failure changes nothing.
    void ignoreError() const {}

private:
    explicit Status(std::string message) : failed_(true), message_(std::move(message)) {}

    bool failed_ = false;
    std::string message_;
};

}  // namespace nuvelo
