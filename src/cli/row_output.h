// RowOutput: the RunHost of `nuvelo-cli generate`. It formats every row of
// the mode's list into one UTF-8 text as the batches arrive (one GBK to UTF-8
// conversion a batch, no allocation a row) and writes it in large pieces once
// the run ended: sorted by score and renumbered when the run finished the
// list, as the window's list is, else in the order the rows came.
#pragma once

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "generation/collecting_host.h"
#include "generation/run_host.h"
#include "quality/name_judge.h"

namespace nuvelo::cli {

// Messages and the classic text are kept as CollectingHost keeps them; the
// rows of the list go to the output text instead.
class RowOutput : public generation::CollectingHost {
public:
    // Rows of `list` in the text form (cells apart by four spaces) or, with
    // `json`, one object a line. With a `judge`, every scored JSON row also
    // tells "registrable" and "warnings" of surname + given name.
    RowOutput(generation::ListId list, bool json, std::string surname, quality::NameJudge* judge);

    void appendRows(generation::ListId list, std::vector<generation::NameRow> rows) override;
    void finishList(generation::ListId list) override;

    // Writes the rows to `out`; false when a write failed.
    bool write(std::FILE* out) const;

private:
    // A row inside blocks_[block]: [start, start + prefix) the text before
    // its number, then `numberLength` digits, then its cells up to `end`
    // (after its line break). A row whose text cannot be converted is empty
    // (start == end).
    struct Row {
        std::uint32_t block = 0;
        std::uint32_t start = 0;
        std::uint32_t end = 0;
        std::uint16_t numberLength = 0;
        int sortKey = 0;
    };

    // Appends row `r` in GBK to gbk_; returns how many line breaks it holds.
    std::size_t formatRow(const generation::NameRow& r);
    // The row as a line of its own, converted cell by cell as the command
    // line always did: for a batch whose text does not convert as a whole.
    std::string rowOnItsOwn(const generation::NameRow& r);
    // GBK to UTF-8 of a whole batch, as text::toUtf8 gives it, a two-byte
    // character at a time from utf8Of_: a run lists a few hundred characters
    // many thousand times. False when the text does not convert.
    bool batchToUtf8(std::string_view gbk, std::string& utf8);
    void qualityKeys(const generation::NameRow& r, std::string& out, bool gbk);

    const generation::ListId list_;
    const bool json_;
    const bool english_;
    const std::string surname_;
    quality::NameJudge* const judge_;

    mutable std::mutex mutex_;
    std::vector<std::string> blocks_;  // UTF-8 rows in the order they came, a block a batch
    std::vector<Row> rows_;
    bool numberedInOrder_ = true;  // every row's number is its place in the order they came
    bool finished_ = false;        // the run sorted and renumbered the list
    std::string gbk_;              // the batch being formatted
    // Per lead and second byte, the character in UTF-8 as toUtf8 gave it when
    // it first came: its length in the low byte (0 not yet known), its bytes
    // above. kNone: no character.
    static constexpr std::uint32_t kNone = 0xFF;
    std::vector<std::uint32_t> utf8Of_;
    std::vector<std::size_t> breaks_;  // line breaks of each row of the batch
};

}  // namespace nuvelo::cli
