#include "cli/row_output.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <numeric>

#include "cli/cli_command.h"
#include "text/gbk.h"

namespace nuvelo::cli {
namespace {

namespace col = generation::name_col;

constexpr std::string_view kJsonStart = "{\"no\":";
constexpr std::size_t kWriteChunk = std::size_t{1} << 20;

// A JSON string literal of a GBK text, still in GBK: the escapes jsonString
// makes, applied to the one-byte characters only (the second byte of a
// two-byte character may be a backslash, and stays as it is).
void appendJsonGbk(std::string& out, std::string_view gbk) {
    out += '"';
    for (std::size_t i = 0; i < gbk.size(); ++i) {
        const auto c = static_cast<unsigned char>(gbk[i]);
        if (c >= 0x81 && c <= 0xFE && i + 1 < gbk.size()) {
            out.append(gbk.data() + i, 2);
            ++i;
            continue;
        }
        appendJsonByte(out, c);
    }
    out += '"';
}

void appendNumber(std::string& out, std::size_t n) {
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
    (void)ec;
    out.append(digits, end);
}

bool isNumber(const std::string& text, std::size_t n) {
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
    (void)ec;
    return text == std::string_view(digits, static_cast<std::size_t>(end - digits));
}

// Bytes that start no two-byte character: the whole text the slow way.
bool slowly(std::string_view gbk, std::string& utf8) {
    utf8 = text::toUtf8(gbk);
    return !utf8.empty();
}

}  // namespace

RowOutput::RowOutput(generation::ListId list, bool json, std::string surname, quality::NameJudge* judge)
    : list_(list),
      json_(json),
      english_(list == generation::ListId::English),
      surname_(std::move(surname)),
      judge_(judge),
      utf8Of_(256 * 256, 0) {}

bool RowOutput::batchToUtf8(std::string_view gbk, std::string& utf8) {
    // A two-byte character gives at most three bytes, a one-byte character one.
    utf8.resize(gbk.size() / 2 * 3 + 1);
    char* to = utf8.data();
    for (std::size_t i = 0; i < gbk.size(); ++i) {
        const auto c = static_cast<unsigned char>(gbk[i]);
        if (c < 0x80) {
            *to++ = static_cast<char>(c);
            continue;
        }
        if (c == 0x80 || c == 0xFF || i + 1 == gbk.size()) return slowly(gbk, utf8);
        std::uint32_t& entry = utf8Of_[c * 256u + static_cast<unsigned char>(gbk[i + 1])];
        if (entry == 0) {
            const std::string one = text::toUtf8(gbk.substr(i, 2));
            entry = kNone;
            if (!one.empty() && one.size() <= 3) {
                entry = static_cast<std::uint32_t>(one.size());
                for (std::size_t b = 0; b < one.size(); ++b)
                    entry |= static_cast<std::uint32_t>(static_cast<unsigned char>(one[b])) << (8 * (b + 1));
            }
        }
        if (entry == kNone) return slowly(gbk, utf8);
        for (std::uint32_t b = 1; b <= (entry & 0xFF); ++b) *to++ = static_cast<char>(entry >> (8 * b));
        ++i;
    }
    utf8.resize(static_cast<std::size_t>(to - utf8.data()));
    return true;
}

void RowOutput::qualityKeys(const generation::NameRow& r, std::string& out, bool gbk) {
    if (!judge_ || english_) return;
    const quality::NameQuality q = judge_->judge(surname_, r.cells[col::kName].substr(surname_.size()), false);
    out += q.registrable ? ",\"registrable\":true,\"warnings\":" : ",\"registrable\":false,\"warnings\":";
    if (!gbk) {
        out += jsonStrings(q.warnings);
        return;
    }
    out += '[';
    for (std::size_t i = 0; i < q.warnings.size(); ++i) {
        if (i) out += ',';
        appendJsonGbk(out, q.warnings[i]);
    }
    out += ']';
}

std::size_t RowOutput::formatRow(const generation::NameRow& r) {
    const std::size_t from = gbk_.size();
    const auto& c = r.cells;
    if (!json_) {
        const int cells = english_ ? col::kMeaning + 1 : col::kCount;
        for (int i = 0; i < cells; ++i) {
            if (i) gbk_ += "    ";
            gbk_ += c[static_cast<std::size_t>(i)];
        }
    } else if (english_) {
        gbk_ += kJsonStart;
        gbk_ += c[col::kNumber];
        gbk_ += ",\"name\":";
        appendJsonGbk(gbk_, c[col::kName]);
        gbk_ += ",\"cnword\":";
        appendJsonGbk(gbk_, c[col::kChinese]);
        gbk_ += ",\"mean\":";
        appendJsonGbk(gbk_, c[col::kMeaning]);
        gbk_ += '}';
    } else {
        gbk_ += kJsonStart;
        gbk_ += c[col::kNumber];
        gbk_ += ",\"name\":";
        appendJsonGbk(gbk_, c[col::kName]);
        gbk_ += ",\"simplified\":";
        gbk_ += c[col::kStrokes];
        gbk_ += ",\"traditional\":";
        gbk_ += c[col::kKangxiStrokes];
        gbk_ += ",\"elements\":";
        appendJsonGbk(gbk_, c[col::kElements]);
        gbk_ += ",\"grids\":";
        appendJsonGbk(gbk_, c[col::kGrids]);
        gbk_ += ",\"sancai\":";
        appendJsonGbk(gbk_, c[col::kTalents]);
        gbk_ += ",\"score\":";
        gbk_ += c[col::kScore];
        qualityKeys(r, gbk_, true);
        gbk_ += '}';
    }
    gbk_ += '\n';
    // A line break is one byte in GBK and in UTF-8, and never the second
    // byte of a character: the count finds the row again after conversion.
    return static_cast<std::size_t>(std::count(gbk_.begin() + static_cast<std::ptrdiff_t>(from), gbk_.end(), '\n'));
}

std::string RowOutput::rowOnItsOwn(const generation::NameRow& r) {
    const auto& c = r.cells;
    if (!json_) {
        // A row that does not convert is left out, its number with it. The
        // batch's own text in gbk_ is of no use any more.
        gbk_.clear();
        formatRow(r);
        return text::toUtf8(gbk_);
    }
    std::string line = std::string(kJsonStart) + c[col::kNumber] + ",\"name\":" + jsonString(c[col::kName]);
    if (english_) {
        line += ",\"cnword\":" + jsonString(c[col::kChinese]) + ",\"mean\":" + jsonString(c[col::kMeaning]);
    } else {
        line += ",\"simplified\":" + c[col::kStrokes] + ",\"traditional\":" + c[col::kKangxiStrokes] +
                ",\"elements\":" + jsonString(c[col::kElements]) + ",\"grids\":" + jsonString(c[col::kGrids]) +
                ",\"sancai\":" + jsonString(c[col::kTalents]) + ",\"score\":" + c[col::kScore];
        qualityKeys(r, line, false);
    }
    return line + "}\n";
}

void RowOutput::appendRows(generation::ListId list, std::vector<generation::NameRow> rows) {
    if (list != list_) return;
    std::lock_guard<std::mutex> lock(mutex_);
    const auto block = static_cast<std::uint32_t>(blocks_.size());
    auto add = [&](const generation::NameRow& r, std::size_t start, std::size_t end) {
        numberedInOrder_ = numberedInOrder_ && isNumber(r.cells[col::kNumber], rows_.size() + 1);
        rows_.push_back(Row{block, static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end),
                            static_cast<std::uint16_t>(r.cells[col::kNumber].size()), r.sortKey});
    };

    gbk_.clear();
    breaks_.clear();
    for (const generation::NameRow& r : rows) breaks_.push_back(formatRow(r));
    std::string& utf8 = blocks_.emplace_back();
    if (!batchToUtf8(gbk_, utf8)) {
        utf8.clear();
        for (const generation::NameRow& r : rows) {
            const std::size_t start = utf8.size();
            utf8 += rowOnItsOwn(r);
            add(r, start, utf8.size());
        }
        return;
    }
    std::size_t at = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t start = at;
        for (std::size_t n = 0; n < breaks_[i]; ++n) at = utf8.find('\n', at) + 1;
        add(rows[i], start, at);
    }
}

void RowOutput::finishList(generation::ListId list) {
    if (list != list_) return;
    std::lock_guard<std::mutex> lock(mutex_);
    finished_ = true;
}

bool RowOutput::write(std::FILE* out) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto byKey = [this](std::size_t a, std::size_t b) { return rows_[a].sortKey > rows_[b].sortKey; };
    std::vector<std::size_t> order(rows_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::string chunk;
    chunk.reserve(kWriteChunk + 64 * 1024);
    bool ok = true;
    auto flush = [&](std::size_t atLeast) {
        if (chunk.size() < atLeast) return;
        ok = std::fwrite(chunk.data(), 1, chunk.size(), out) == chunk.size() && ok;
        chunk.clear();
    };
    // Rows that came best first and numbered in turn are written as they are.
    if (!finished_ || (numberedInOrder_ && std::is_sorted(order.begin(), order.end(), byKey))) {
        for (const std::string& block : blocks_) {
            chunk += block;
            flush(kWriteChunk);
        }
        flush(1);
        return ok;
    }
    std::stable_sort(order.begin(), order.end(), byKey);
    const std::size_t prefix = json_ ? kJsonStart.size() : 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const Row& row = rows_[order[k]];
        if (row.start == row.end) continue;
        const std::string& block = blocks_[row.block];
        chunk.append(block, row.start, prefix);
        appendNumber(chunk, k + 1);
        const std::size_t cells = row.start + prefix + row.numberLength;
        chunk.append(block, cells, row.end - cells);
        flush(kWriteChunk);
    }
    flush(1);
    return ok;
}

}  // namespace nuvelo::cli
