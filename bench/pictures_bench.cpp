// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/provinces.h"
#include "picture_set.h"

#include <benchmark/benchmark.h>

namespace {

const std::array<std::string, 25> Names = CatalogueNames();

// Everything the board shows, at device pixel ratio 1 or 2.
void BM_BuildPictureSet(benchmark::State& state) {
    const qreal dpr = qreal(state.range(0));
    for (auto _ : state) {
        PictureSet set = BuildPictureSet(Names, dpr);
        benchmark::DoNotOptimize(set);
    }
}
BENCHMARK(BM_BuildPictureSet)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// What the window opens with: the set less its arms.
void BM_BuildBoardPictures(benchmark::State& state) {
    const qreal dpr = qreal(state.range(0));
    for (auto _ : state) {
        PictureSet set = BuildBoardPictures(Names, dpr);
        benchmark::DoNotOptimize(set);
    }
}
// At 3, what a board drawn three times as large makes at once when its
// window takes that size.
BENCHMARK(BM_BuildBoardPictures)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// What the first Start renders: the 25 arms.
void BM_BuildArmsPictures(benchmark::State& state) {
    const qreal dpr = qreal(state.range(0));
    for (auto _ : state) {
        std::array<QImage, 25> arms = BuildArmsPictures(dpr);
        benchmark::DoNotOptimize(arms);
    }
}
BENCHMARK(BM_BuildArmsPictures)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// What a window drawn at a scale of no whole ratio (maximised on a
// 1920 x 1080 screen) renders from the SVGs once its size has settled.
void BM_RenderArmsForAScale(benchmark::State& state) {
    for (auto _ : state) {
        std::array<QImage, 25> arms = BuildArmsPictures(2.5);
        benchmark::DoNotOptimize(arms);
    }
}
BENCHMARK(BM_RenderArmsForAScale)->Unit(benchmark::kMillisecond);

}  // namespace
