// nuvelo-cli score SURNAME GIVEN: the numbers of one name.
#include <cstdio>

#include "cli/cli_command.h"
#include "cli/reference_needs.h"
#include "numerology/five_grids.h"
#include "report/report_numbers.h"
#include "text/gbk.h"

namespace nuvelo::cli {
namespace {

int runScore(const Args& args) {
    if (args.positional.size() != 2) return badInput("usage: score SURNAME GIVEN");
    std::string surname, given;
    if (int status = readNameArgs(args, surname, given)) return status;
    refdata::NameDb db;
    if (!openReference(args, db, needOfCommand("score"))) return 1;

    report::NameReportResult n = report::reportNumbers(db, surname, given);
    const numerology::FiveGrids& g = n.grids;
    std::vector<int> grids{g.tian, g.ren, g.di, g.zong, g.wai};
    std::vector<std::string> words(n.luckWords.begin(), n.luckWords.end());
    quality::NameJudge judge(db);
    const quality::NameQuality q = judge.judge(surname, given);
    if (args.json) {
        std::printf(
            "{\"surname\":%s,\"given\":%s,\"simplified_total\":%d,\"grids\":%s,\"elements\":%s,"
            "\"sancai\":%s,\"luck\":%s,\"score\":%d%s}\n",
            jsonString(surname).c_str(), jsonString(given).c_str(), n.simplifiedTotal, jsonNumbers(grids).c_str(),
            jsonString(n.elements).c_str(), jsonString(n.talents).c_str(), jsonStrings(words).c_str(), n.score,
            jsonQuality(q, true).c_str());
    } else {
        printGbk(surname + given + "  五格 " + numerology::gridsText(g) + "  五行 " + n.elements + "  三才 " +
                 n.talents + "  吉凶 " + text::joinText(words, ",") + "  评分 " + std::to_string(n.score) +
                 "  简体笔划 " + std::to_string(n.simplifiedTotal) + "\n平仄 " + q.pingze + "  " +
                 (q.registrable ? "规范汉字" : "含表外字") + "\n");
        for (const std::string& w : q.warnings) printGbk("提醒：" + w + "\n");
        for (const std::string& note : q.notes) printGbk("留意：" + note + "\n");
        for (const quality::ClassicSource& src : q.sources)
            printGbk("出处：" + src.line + "（" + src.book + (src.author.empty() ? "" : " " + src.author) + "《" +
                     src.title + "》）\n");
    }
    db.close();
    return 0;
}

const CommandRegistrar reg("score", "SURNAME GIVEN            five grids, elements, luck and score of a name",
                           runScore);

}  // namespace
}  // namespace nuvelo::cli
