#include "report/quality_section.h"

#include "report/page_fill.h"
#include "text/gbk.h"

namespace nuvelo::report {
namespace {

const char* levelName(int level) {
    switch (level) {
        case 1:
            return "一级字";
        case 2:
            return "二级字";
        case 3:
            return "三级字";
        default:
            return "表外字";
    }
}

std::string toneName(int tone) {
    return tone >= 1 && tone <= 4 ? std::to_string(tone) + "声" : tone == 5 ? "轻声" : "？";
}

}  // namespace

std::string qualitySection(const std::string& surname, const std::string& given, const quality::NameQuality& q) {
    const std::vector<std::string> chars = text::splitChars(surname + given);
    std::string html = "<b>规范汉字：</b>";
    for (std::size_t i = 0; i < chars.size() && i < q.levels.size(); ++i)
        html += escapeHtml(chars[i]) + "（" + levelName(q.levels[i]) + "）";
    html += q.registrable ? "，都在《通用规范汉字表》中，可以登记户口。" : "，含表外字，登记户口时可能无法录入。";
    html += "<br><b>声调：</b>";
    for (std::size_t i = 0; i < chars.size() && i < q.tones.size(); ++i)
        html += escapeHtml(chars[i]) + toneName(q.tones[i]) + (i + 1 < chars.size() ? "，" : "");
    html += "；平仄：" + escapeHtml(q.pingze);
    if (q.warnings.empty() && q.notes.empty()) {
        html += "<br><b>提醒：</b>读音、字义未见不妥之处。";
    } else {
        for (const std::string& w : q.warnings) html += "<br><b>提醒：</b>" + escapeHtml(w);
        for (const std::string& n : q.notes) html += "<br><b>留意：</b>" + escapeHtml(n);
    }
    for (const quality::GivenCharMeaning& m : q.meanings)
        if (!m.meaning.empty())
            html += "<br><b>“" + escapeHtml(m.character) + "”取名寓意：</b>" + escapeHtml(m.meaning);
    if (q.sources.empty()) {
        html += "<br><b>出处：</b>诗经、楚辞、唐诗、宋词中未见同时含有名字用字的诗句。";
    } else {
        for (const quality::ClassicSource& s : q.sources)
            html += "<br><b>出处：</b>" + escapeHtml(s.line) + "——" + escapeHtml(s.book) +
                    (s.author.empty() ? "" : "·" + escapeHtml(s.author)) + "《" + escapeHtml(s.title) + "》";
    }
    return html;
}

}  // namespace nuvelo::report
