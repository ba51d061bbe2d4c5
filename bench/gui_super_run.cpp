// Times a super-auspicious run in the real main window (offscreen): how long
// until the first row shows, until all rows are listed, sorted and numbered,
// until the run ends, the longest gap between two turns of the window's event
// loop while rows arrive (responsiveness), and the peak resident size. Then
// the window alone: the same rows handed to the emptied list again in batches
// of 512, one batch per turn of the event loop, with no run beside it, and
// the list finished (sorted, numbered). Needs the built reference database.
//
//   QT_QPA_PLATFORM=offscreen build/bench/nuvelo_gui_bench build/data/namedata.db [SURNAME]
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/app_context.h"
#include "app/name_list_view.h"
#include "app/nuvelo_main.h"
#include "generation/run_host.h"
#include "platform/message_box.h"

using namespace nuvelo::app;
using nuvelo::generation::ListId;
using nuvelo::generation::NameRow;

namespace {

// The event loop's longest gap between two turns while `probe` runs.
struct GapProbe {
    QElapsedTimer tick;
    qint64 longestMs = 0;
    void turn() { longestMs = std::max(longestMs, tick.restart()); }
};

// True when the list is in descending score order and numbered 1..n.
bool sortedAndNumbered(const NameListModel& list) {
    for (int r = 0; r < list.count(); ++r) {
        if (r > 0 && list.sortKey(r) > list.sortKey(r - 1)) return false;
        if (list.cellText(r, 0) != std::to_string(r + 1)) return false;
    }
    return true;
}

// The list's rows as a run hands them over, lowest score first, so that the
// final sort has the whole order to turn round.
std::vector<std::vector<NameRow>> batchesOf(const NameListModel& list, std::size_t size) {
    std::vector<std::vector<NameRow>> batches;
    for (int r = list.count() - 1; r >= 0; --r) {
        if (batches.empty() || batches.back().size() == size) batches.emplace_back().reserve(size);
        NameRow row;
        for (int c = 0; c < nuvelo::generation::name_col::kCount; ++c)
            row.cells[static_cast<std::size_t>(c)] = list.cellText(r, c);
        row.sortKey = list.sortKey(r);
        batches.back().push_back(std::move(row));
    }
    return batches;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: nuvelo_gui_bench NAMEDATA.DB [SURNAME]\n");
        return 2;
    }
    QApplication app(argc, argv);
    QTemporaryDir home;
    QDir().mkpath(home.path() + "/data");
    QFile::copy(QString::fromLocal8Bit(argv[1]), home.path() + "/data/namedata.db");
    qputenv("NUVELO_HOME", home.path().toLocal8Bit());
    qputenv("NUVELO_CONFIG", (home.path() + "/config.dat").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    nuvelo::platform::setMessageTestMode(true);

    QElapsedTimer startup;
    startup.start();
    AppContext context;
    NuveloMain window(context);
    if (!window.start()) return 1;
    const qint64 shownMs = startup.elapsed();
    context.joinLoad();
    const qint64 loadedMs = startup.elapsed();

    window.findChild<QLineEdit*>(QStringLiteral("编辑框_姓氏"))
        ->setText(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("张"));
    window.findChild<QRadioButton*>(QStringLiteral("单选框_超吉起名"))->setChecked(true);
    window.findChild<QPushButton*>(QStringLiteral("按钮_起名"))->click();
    NameListModel* list = window.findChild<NameListView*>(QStringLiteral("超级列表框_超吉起名"))->listModel();

    QElapsedTimer run;
    GapProbe gaps;
    qint64 firstRowMs = -1, sortedMs = -1;
    const int ended = window.finishedRuns();
    // The final sort resets the list: then it is complete.
    QObject::connect(list, &QAbstractItemModel::modelReset, [&] {
        if (list->count() > 0 && sortedMs < 0) sortedMs = run.elapsed();
    });
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        gaps.turn();
        if (firstRowMs < 0 && list->count() > 0) firstRowMs = run.elapsed();
        if (window.finishedRuns() > ended) app.quit();
    });
    run.start();
    gaps.tick.start();
    window.findChild<QPushButton*>(QStringLiteral("按钮_超吉生成"))->click();
    probe.start();
    app.exec();
    probe.stop();
    const qint64 endMs = run.elapsed();
    const int listed = list->count();
    const bool runSorted = sortedAndNumbered(*list);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);

    // The window alone, through the same entry points a run uses.
    std::vector<std::vector<NameRow>> batches = batchesOf(*list, 512);
    list->clear();
    RunView& view = window;
    std::size_t next = 0;
    int turnsAfter = 0;
    GapProbe replayGaps;
    QElapsedTimer replay;
    qint64 replayMs = -1;
    QTimer feeder;
    feeder.setInterval(0);
    QObject::connect(&feeder, &QTimer::timeout, [&] {
        replayGaps.turn();
        if (next < batches.size()) {
            view.appendRows(ListId::Super, std::move(batches[next++]));
            if (next == batches.size()) view.finishList(ListId::Super);
        } else if (++turnsAfter == 3) {
            // The turns after the sort have laid out and painted the list.
            replayMs = replay.elapsed();
            app.quit();
        }
    });
    replay.start();
    replayGaps.tick.start();
    feeder.start();
    app.exec();
    const bool replaySorted = sortedAndNumbered(*list);

    std::printf("window shown             %6lld ms\n", static_cast<long long>(shownMs));
    std::printf("reference load finished  %6lld ms\n", static_cast<long long>(loadedMs));
    std::printf("super run: first row     %6lld ms\n", static_cast<long long>(firstRowMs));
    std::printf("super run: %6d rows listed, sorted, numbered %6lld ms%s\n", listed, static_cast<long long>(sortedMs),
                runSorted ? "" : " (NOT SORTED)");
    std::printf("super run: ended         %6lld ms\n", static_cast<long long>(endMs));
    std::printf("super run: longest event-loop gap %6lld ms\n", static_cast<long long>(gaps.longestMs));
    std::printf("window alone: %6d rows in %zu batches listed, sorted, numbered %6lld ms%s\n", list->count(),
                batches.size(), static_cast<long long>(replayMs), replaySorted ? "" : " (NOT SORTED)");
    std::printf("window alone: longest event-loop gap %6lld ms\n", static_cast<long long>(replayGaps.longestMs));
    std::printf("peak resident size (run) %6ld MB\n", usage.ru_maxrss / 1024);
    window.close();
    return 0;
}
