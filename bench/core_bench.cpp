// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/fake_board.h"
#include "fakes/fake_host.h"
#include "game/landskap.h"
#include "host/disk_record_store.h"
#include "records/record_file.h"
#include "records/record_table.h"

#include <QObject>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

const std::string RecordPath = "C:\\Spel\\Record.dat";

// A full table, worst first, so ranking has lines to move.
std::string FullTable() {
    std::string file;
    for (int k = 0; k < RecordCount; ++k)
        file +=
            std::to_string(10 + k) + " 0" + std::to_string(k) + ":17 2003-01-15 Spelare " + std::to_string(k) + "\r\n";
    return file;
}

// Start, a minute and a half of ticks, 25 pairings (every third one wrong),
// the name prompt, ranking into a full table and the save, all through the
// fake host and board.
void BM_WholeGame(benchmark::State& state) {
    for (auto _ : state) {
        FakeHost host;
        FakeBoard board;
        Landskap game(host, board, &host);
        host.files[RecordPath] = FullTable();
        host.typedNames = {"Bänkare"};
        game.Form_Load();
        host.DealInCatalogueOrder();
        game.Start_Click();
        for (int s = 0; s < 90; ++s) game.Tidtagare_Timer();
        for (int i = 0; i < 25; ++i) {
            game.Shower_Click(i);
            game.Etikett_Click(i % 3 == 0 ? (i + 1) % 25 : i);
        }
        if (host.shown.size() != 1) state.SkipWithError("the game did not reach its report");
        benchmark::DoNotOptimize(host.files[RecordPath]);
    }
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMicrosecond);

// Ten lines and the new one, as at a game end. The work copy keeps its
// buffers between rounds, so refilling it allocates nothing.
void BM_SortRecords(benchmark::State& state) {
    std::array<std::string, 11> lines;
    const RecordLines stored = ParseRecordFile(FullTable());
    std::copy(stored.begin(), stored.end(), lines.begin());
    lines[10] = "19 01:30 2003-01-15 Ny spelare";
    std::array<std::string, 11> work = lines;
    for (auto _ : state) {
        for (int k = 0; k < 11; ++k) work[k] = lines[k];
        SortRecords(work, 0, 10);
        benchmark::DoNotOptimize(work);
    }
}
BENCHMARK(BM_SortRecords);

// The game end's disk work on a temporary folder, through the desktop's
// record store: lock, read, rank, write the new file beside the old one,
// flush, rename, unlock.
void BM_RecordFileRankAndSave(benchmark::State& state) {
    char pattern[] = "/tmp/landskap-bench-XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    QObject context;
    DiskRecordStore store(context, dir.string());
    store.Replace(FullTable(), [](const FileResult&) {});
    for (auto _ : state) {
        FileResult lock;
        store.Lock([&](const FileResult& result) { lock = result; });  // answers at once when nobody holds it
        const FileContents file = store.Read(RecordReadLimit);
        std::array<std::string, 11> lines;
        const RecordLines stored = ParseRecordFile(file.bytes);
        std::copy(stored.begin(), stored.end(), lines.begin());
        // Below every stored score: the line drops out, and every round
        // saves the same table.
        lines[10] = "09 01:30 2003-01-15 Ny spelare";
        SortRecords(lines, 0, 10);
        FileResult saved;
        store.Replace(FormatRecordFile(lines), [&](const FileResult& result) { saved = result; });
        store.Unlock();
        if (!lock.ok() || !saved.ok()) state.SkipWithError("record file not saved");
        benchmark::DoNotOptimize(lines);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RecordFileRankAndSave)->Unit(benchmark::kMicrosecond);

}  // namespace
