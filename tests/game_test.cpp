// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/fake_board.h"
#include "fakes/fake_host.h"
#include "deal_seven.h"
#include "game/clock.h"
#include "game/landskap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

using Caption = BoardWindow::Caption;
const std::string RecordPath = "C:\\Spel\\Record.dat";

struct Game : ::testing::Test {
    FakeHost host;
    FakeBoard board;
    Landskap game{host, board, &host};

    void SetUp() override { game.Form_Load(); }

    // Start with province k dealt to tile k.
    void StartInOrder() {
        host.DealInCatalogueOrder();
        game.Start_Click();
    }
    void Pair(int tile, int label) {
        game.Shower_Click(tile);
        game.Etikett_Click(label);
    }
    // Plays a whole game after `seconds` ticks; tile i goes to label
    // answer(i).
    template <class Answer>
    void PlayGame(int seconds, Answer answer) {
        StartInOrder();
        for (int s = 0; s < seconds; ++s) game.Tidtagare_Timer();
        for (int i = 0; i < 25; ++i) Pair(i, answer(i));
    }
    std::string Caption(Caption c) const { return board.captions.at(c); }
};

TEST_F(Game, FormLoadLaysOutTilesAndNamesTheProvinces) {
    const int xs[] = {4, 44, 84, 124, 164}, ys[] = {4, 64, 124, 184, 244};
    for (int i = 0; i < 25; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(board.tilePlaced[i]);
        EXPECT_EQ(board.tileX[i], xs[i % 5]);
        EXPECT_EQ(board.tileY[i], ys[i / 5]);
        EXPECT_EQ(board.arms[i], -1);
    }
    EXPECT_EQ(game.GetProvinceNames()[0], "Blekinge");
    EXPECT_EQ(game.GetProvinceNames()[13], "Närke");
    EXPECT_EQ(game.GetProvinceNames()[24], "Östergötland");
    EXPECT_EQ(board.names, game.GetProvinceNames());
    EXPECT_TRUE(board.studyAllowed);
    EXPECT_FALSE(host.timerOn);
}

TEST(Deal, DrawRoundsHalvesToEvenAndClampsAt24) {
    // clang-format off
    const struct { float u; int pick; } cases[] = {
        {0.0f, 0},
        {0.5f, 12},                                  // 12.5 -> 12
        {std::nextafter(0.5f, 1.0f), 13},
        {std::nextafter(0.02f, 0.0f), 0},            // just below 0.5
        {0.98f, 24},                                 // 24.5 (in float, a hair above) -> 25 -> 24
        {std::nextafter(1.0f, 0.0f), 24},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.u);
        EXPECT_EQ(DrawPick(c.u), c.pick);
    }
}

TEST_F(Game, StartDealsEachProvinceOnceRedrawingTakenOnes) {
    host.draws = {0.0f, 0.0f, 0.04f, 0.0f, 0.04f};  // 0, 0 again, 1, 0 again, 1 again
    host.DealInCatalogueOrder(2);
    game.Start_Click();
    EXPECT_EQ(host.drawsTaken, 5 + 23);
    for (int i = 0; i < 25; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(board.arms[i], i);
        EXPECT_EQ(game.GetTileIdentity()[i], i);
    }
    EXPECT_TRUE(host.timerOn);
    EXPECT_EQ(Caption(Caption::TimeShow), "00:00");
    EXPECT_EQ(Caption(Caption::Finish), "00:00");
}

TEST_F(Game, EachStartDealsTheNextNumberFromTheTimeOfDay) {
    StartInOrder();
    StartInOrder();
    EXPECT_EQ(host.reseeds, (std::vector<std::uint32_t>{45296500, 45296501}));
    EXPECT_TRUE(board.deals.empty());  // no series asked for: no deal shown
}

// A series the player asked for starts at its number, and the board shows
// each deal: the one to come before the first Start, then the one dealt.
TEST(Deal, ASeriesAskedForStartsAtItsNumberAndTheBoardShowsEachDeal) {
    FakeHost host;
    FakeBoard board;
    host.askedDeal = 7;
    Landskap game(host, board, &host);
    game.Form_Load();
    for (int start = 0; start < 2; ++start) {
        host.DealInCatalogueOrder();
        game.Start_Click();
    }
    EXPECT_EQ(host.reseeds, (std::vector<std::uint32_t>{7, 8}));
    EXPECT_EQ(board.deals, (std::vector<std::uint32_t>{7, 7, 8}));
}

// Game N is one board wherever it is dealt: at the first Start after a seed
// of N, or at a later Start of a series that began before N.
TEST(Deal, GameSevenIsThePinnedTableHoweverTheSeriesReachesIt) {
    const auto dealt = [](std::uint32_t seed, int starts) {
        FakeHost host;
        FakeBoard board;
        Landskap game(host, board);
        host.askedDeal = seed;
        game.Form_Load();
        for (int s = 0; s < starts; ++s) game.Start_Click();
        return board.arms;
    };
    EXPECT_EQ(dealt(7, 1), DealSeven());
    EXPECT_EQ(dealt(5, 3), DealSeven());
    EXPECT_EQ(dealt(7, 2), dealt(8, 1));
    EXPECT_NE(dealt(8, 1), DealSeven());
    EXPECT_EQ(dealt(4294967295, 2), dealt(0, 1));  // the series goes on at 0
}

TEST(Deal, DrawsStayBelowOneAndSpanTheRange) {
    DealGenerator generator;
    generator.Reseed(45296500);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const float u = generator.Next();
        lowest = std::min(lowest, u);
        highest = std::max(highest, u);
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LT(lowest, 0.001f);
    EXPECT_LT(highest, 1.0f);
    EXPECT_GT(highest, 0.999f);
}

TEST(Deal, NumberIsDecimalDigitsUpTo4294967295) {
    // clang-format off
    const struct { const char* text; std::optional<std::uint32_t> deal; } cases[] = {
        {"7", 7}, {"0", 0}, {"007", 7}, {"4294967295", 4294967295u},
        {"4294967296", std::nullopt}, {"99999999999999999999999", std::nullopt},
        {"", std::nullopt}, {"-1", std::nullopt}, {"+7", std::nullopt}, {" 7", std::nullopt},
        {"7 ", std::nullopt}, {"7a", std::nullopt}, {"1e3", std::nullopt}, {"٧", std::nullopt},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseDealNumber(c.text), c.deal);
    }
}

TEST_F(Game, TilePicksAndNameJudges) {
    StartInOrder();
    game.Shower_Click(3);
    EXPECT_EQ(board.arms[3], -1);
    EXPECT_EQ(game.GetTileIdentity()[3], Landskap::UsedTile);
    game.Etikett_Click(3);
    EXPECT_TRUE(board.lampGreen[3]);
    EXPECT_TRUE(game.GetCorrect()[3]);
    EXPECT_EQ(Caption(Caption::Info), "1");

    Pair(4, 9);
    EXPECT_TRUE(board.lampGreen[9]);
    EXPECT_FALSE(game.GetCorrect()[9]);
    EXPECT_EQ(Caption(Caption::Info), "2");
}

TEST_F(Game, NameClickWithNoPickedTileChangesNothing) {
    StartInOrder();
    game.Etikett_Click(5);
    EXPECT_FALSE(board.lampGreen[5]);
    EXPECT_EQ(game.GetAttempts(), 0);
    EXPECT_EQ(Caption(Caption::Info), "0");
}

TEST_F(Game, TileClickedWhileAnotherIsPickedIsIgnored) {
    StartInOrder();
    game.Shower_Click(1);
    game.Shower_Click(2);
    EXPECT_EQ(board.arms[2], 2);
    game.Etikett_Click(1);
    EXPECT_TRUE(game.GetCorrect()[1]);
}

TEST_F(Game, PickedTilePickedAgainIsAlwaysWrongButCounts) {
    StartInOrder();
    Pair(6, 6);
    Pair(6, 6);
    EXPECT_EQ(game.GetAttempts(), 2);
    EXPECT_TRUE(game.GetCorrect()[6]);  // stays set once right
    Pair(7, 8);
    Pair(7, 7);
    EXPECT_FALSE(game.GetCorrect()[7]);
}

TEST_F(Game, TileClickedBeforeTheFirstGameIsIgnored) {
    game.Shower_Click(0);
    game.Etikett_Click(0);
    EXPECT_FALSE(game.GetSelected());
    EXPECT_FALSE(board.lampGreen[0]);
    EXPECT_EQ(game.GetAttempts(), 0);
}

TEST_F(Game, StartClearsAWaitingPickAndTheLastGame) {
    StartInOrder();
    Pair(0, 0);
    game.Tidtagare_Timer();
    game.Shower_Click(1);
    host.DealInOrder({24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
    game.Start_Click();
    EXPECT_FALSE(game.GetSelected());
    EXPECT_EQ(board.GreenLamps(), 0);
    EXPECT_FALSE(game.GetCorrect()[0]);
    EXPECT_EQ(game.GetSeconds(), 0);
    EXPECT_EQ(board.arms[1], 23);
    game.Etikett_Click(1);  // no pick waits, so nothing is judged
    EXPECT_EQ(game.GetAttempts(), 0);
}

TEST(Clock, SecsToMinsShowsMinutesAndSeconds) {
    // clang-format off
    const struct { int secs; const char* text; } cases[] = {
        {0, "00:00"},     {7, "00:07"},     {59, "00:59"},   {60, "01:00"},       {91, "01:31"},
        {3599, "59:59"}, {5999, "99:59"}, {6000, "100:00"}, {32767, "546:07"}};
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secs);
        EXPECT_EQ(SecsToMins(std::int16_t(c.secs)), c.text);
    }
}

// The host's timer may fire late, or not at all while the window stalls:
// the ticks it missed come due at once when it runs again.
TEST(Clock, TicksFollowTheWholeSecondsSinceTheStartHoweverLateTheTimerFires) {
    TickClock clock;
    EXPECT_EQ(clock.Due(5000), 0);  // not started
    clock.Start(1000.5);
    const struct {
        double now;
        int due;
        double next;
    } steps[] = {{1500, 0, 2000.5}, {2000.5, 1, 3000.5},  {2999, 0, 3000.5},
                 {3001, 1, 4000.5}, {64000, 60, 64000.5}, {64000, 0, 64000.5}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.now);
        EXPECT_EQ(clock.Due(s.now), s.due);
        EXPECT_EQ(clock.NextDue(), s.next);
    }
    clock.Start(70000);  // running: its rhythm stays
    EXPECT_EQ(clock.NextDue(), 64000.5);
    clock.Stop();
    EXPECT_EQ(clock.Due(90000), 0);
    clock.Start(90000);
    EXPECT_EQ(clock.NextDue(), 91000);
}

TEST_F(Game, EachTickAddsOneSecondToTimeShow) {
    StartInOrder();
    for (int s = 0; s < 61; ++s) game.Tidtagare_Timer();
    EXPECT_EQ(Caption(Caption::TimeShow), "01:01");
}

TEST_F(Game, ClockStopsAtItsLimitAndKeepsItsLastTime) {
    StartInOrder();
    for (int s = 0; s < 32766; ++s) game.Tidtagare_Timer();
    game.Tidtagare_Timer();
    EXPECT_EQ(Caption(Caption::TimeShow), "546:07");
    game.Tidtagare_Timer();
    EXPECT_EQ(game.GetSeconds(), 32767);
    EXPECT_EQ(Caption(Caption::TimeShow), "546:07");
    EXPECT_FALSE(host.timerOn);
}

TEST_F(Game, PerfectGameIsRankedSavedAndShown) {
    host.files[RecordPath] = "20 05:00 2002-12-24 Bo\r\n";
    host.typedNames = {"Anna"};
    PlayGame(137, [](int i) { return i; });

    EXPECT_FALSE(host.timerOn);
    EXPECT_EQ(Caption(Caption::Finish), "02:17");
    EXPECT_EQ(Caption(Caption::Rätt), "25");
    EXPECT_EQ(Caption(Caption::Poäng), "25");
    EXPECT_EQ(Caption(Caption::Info), "25");
    EXPECT_EQ(board.GreenLamps(), 0);
    EXPECT_EQ(host.prompts, std::vector<std::string>{"Vad heter Du, bald one|Bald One"});
    std::string file = "25 02:17 2003-01-15 Anna\r\n20 05:00 2002-12-24 Bo\r\n";
    for (int k = 2; k < 10; ++k) file += "\r\n";
    EXPECT_EQ(host.files[RecordPath], file);
    EXPECT_EQ(host.shown, std::vector<std::string>{file});
    EXPECT_TRUE(host.warnings.empty());
}

TEST_F(Game, GameWithNoRightAnswerScoresZeroAndKeepsItsLampsGreen) {
    PlayGame(3, [](int i) { return (i + 1) % 25; });
    EXPECT_EQ(Caption(Caption::Rätt), "0");
    EXPECT_EQ(Caption(Caption::Poäng), "0");
    EXPECT_EQ(board.GreenLamps(), 25);
    // A cancelled prompt gives the empty name: the line ends with the space.
    EXPECT_EQ(game.GetRecords()[0], "00 00:03 2003-01-15 ");
}

TEST_F(Game, MixedGameRedLampsForRightAnswersOnly) {
    host.typedNames = {"Mix"};
    PlayGame(75, [](int i) { return i < 10 ? i : 0; });
    EXPECT_EQ(Caption(Caption::Rätt), "10");
    EXPECT_EQ(game.GetRecords()[0], "10 01:15 2003-01-15 Mix");
    for (int k = 0; k < 25; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(board.lampGreen[k], false);  // 0..9 right, turned red; 10..24 never chosen
    }
}

TEST_F(Game, BoardIgnoresClicksAfterTheGameEndUntilStart) {
    PlayGame(1, [](int i) { return i; });
    Pair(0, 0);
    Pair(3, 3);
    EXPECT_EQ(game.GetAttempts(), 25);
    EXPECT_EQ(host.prompts.size(), 1u);
    EXPECT_EQ(host.shown.size(), 1u);
    StartInOrder();
    Pair(0, 0);
    EXPECT_EQ(game.GetAttempts(), 1);
}

TEST_F(Game, StudyIsAllowedBetweenGamesOnly) {
    StartInOrder();
    EXPECT_FALSE(board.studyAllowed);
    for (int i = 0; i < 24; ++i) Pair(i, i);
    EXPECT_FALSE(board.studyAllowed);
    Pair(24, 24);
    EXPECT_TRUE(board.studyAllowed);
}

// Dealt in order, tile k holds province k. Halland (6) and Småland (15) are
// swapped; Bohuslän gets tile 0 again, empty by then; Dalarna is right, then
// wrong; Gotland wrong, then right; Östergötland wrong twice; Dalsland,
// Gästrikland and Hälsingland are never chosen. 18 right in all.
// clang-format off
const std::pair<int, int> PairsWithMistakes[] = {
    {6, 15}, {15, 6}, {0, 0}, {0, 1}, {2, 2}, {3, 2}, {5, 4}, {4, 4}, {7, 24}, {1, 24},
    {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}, {16, 16},
    {17, 17}, {18, 18}, {19, 19}, {20, 20}, {21, 21}, {22, 22}, {23, 23}};
// clang-format on

TEST_F(Game, EachNameTellsWhatThePlayerGaveItFromTheGameEndUntilStart) {
    using Answer = BoardWindow::Answer;
    using Kind = Answer::Kind;
    StartInOrder();
    for (int p = 0; p < 24; ++p) Pair(PairsWithMistakes[p].first, PairsWithMistakes[p].second);
    for (int k = 0; k < 25; ++k) EXPECT_EQ(board.answers[k], Answer{}) << k;  // nothing during a game
    Pair(PairsWithMistakes[24].first, PairsWithMistakes[24].second);
    EXPECT_EQ(game.GetRightAnswers(), 18);
    std::array<Answer, 25> told;
    told.fill({Kind::Right});
    told[1] = {Kind::EmptyTile};
    told[3] = told[5] = told[7] = {Kind::NotChosen};
    told[6] = {Kind::Wrong, 15};
    told[15] = {Kind::Wrong, 6};
    told[24] = {Kind::Wrong, 1};  // the last of its two answers
    for (int k = 0; k < 25; ++k) EXPECT_EQ(board.answers[k], told[k]) << k;
    StartInOrder();
    for (int k = 0; k < 25; ++k) EXPECT_EQ(board.answers[k], Answer{}) << k;
}

// The prompt opens only once the last click has returned to the event loop,
// and until the report is closed the board does not start a new game.
TEST_F(Game, GameEndRunsAfterTheLastClickAndStartWaitsForIt) {
    host.holdDeferred = true;
    host.typedNames = {"Ida"};
    PlayGame(4, [](int i) { return i; });
    EXPECT_EQ(Caption(Caption::Rätt), "25");
    EXPECT_TRUE(host.prompts.empty());
    game.Start_Click();
    EXPECT_EQ(game.GetAttempts(), 25);

    host.RunDeferred();
    EXPECT_EQ(game.GetRecords()[0], "25 00:04 2003-01-15 Ida");
    EXPECT_EQ(host.shown.size(), 1u);
    StartInOrder();
    EXPECT_EQ(game.GetAttempts(), 0);
}

TEST_F(Game, ExitEndsTheProgramWithoutTouchingTheRecords) {
    StartInOrder();
    game.ExitMe_Click();
    EXPECT_TRUE(host.ended);
    EXPECT_TRUE(host.files.empty());
}

TEST_F(Game, TenthPlaceLineIsKeptAndAWorseResultLeavesTheFileAsItWas) {
    std::string ten;
    for (int k = 0; k < 10; ++k)
        ten += "2" + std::to_string(5 - k / 5) + " 00:0" + std::to_string(k) + " 2001-01-01 X\r\n";
    host.files[RecordPath] = ten + "25 00:00 2001-01-01 Elfte\r\n";
    PlayGame(500, [](int i) { return (i + 1) % 25; });
    EXPECT_EQ(host.files[RecordPath], ten);
    EXPECT_EQ(game.GetRecords()[10], "00 08:20 2003-01-15 ");
}

TEST_F(Game, NameLineBreaksBecomeSpacesAndForeignCharactersQuestionMarks) {
    host.typedNames = {"Åsa\r\nÖberg\nŁódź €"};
    PlayGame(1, [](int i) { return i; });
    EXPECT_EQ(game.GetRecords()[0], "25 00:01 2003-01-15 Åsa Öberg Łódź €");
    const std::string& file = host.files[RecordPath];
    EXPECT_EQ(file.substr(0, file.find("\r\n") + 2),
              "25 00:01 2003-01-15 \xC5sa \xD6"
              "berg ?\xF3"
              "d? \x80\r\n");
    // The report shows the line as the file holds it.
    EXPECT_EQ(host.shown.at(0).substr(0, host.shown[0].find("\r\n")), "25 00:01 2003-01-15 Åsa Öberg ?ód? €");
}

// A host may hand over any text; the line keeps the name's first hundred
// characters. Uncut, two pasted names grew the file past what a game end
// reads, and the next save lost the entries beyond that point.
TEST_F(Game, LongNamesAreCutSoTheTableStaysWithinWhatIsRead) {
    const std::string stored = "10 00:30 2002-12-24 A\r\n09 00:30 2002-12-24 B\r\n";
    host.files[RecordPath] = stored;
    const std::string pasted(2'500'000, 'x');
    host.typedNames = {pasted, pasted, "C"};
    for (int game = 0; game < 3; ++game) PlayGame(1, [](int i) { return i; });
    const std::string kept = "25 00:01 2003-01-15 " + std::string(100, 'x') + "\r\n";
    EXPECT_EQ(host.files[RecordPath], kept + kept + "25 00:01 2003-01-15 C\r\n" + stored + "\r\n\r\n\r\n\r\n\r\n");
}

// A table a text editor saved as UTF-8 ranks as it reads, and goes back as
// UTF-8 with its mark: a name the code page lacks keeps every character, in
// the file and in the report.
TEST_F(Game, TableSavedAsUtf8WithAMarkRanksAndIsWrittenBackAsUtf8) {
    const std::string kept = "20 05:00 2002-12-24 \xC5\x81ukasz \xE6\x9D\x8E\xE5\xB0\x8F\xE9\xBE\x8D\r\n";
    host.files[RecordPath] = "\xEF\xBB\xBF" + kept;
    host.typedNames = {"Åsa"};
    PlayGame(1, [](int i) { return (i + 1) % 25; });
    std::string file = "\xEF\xBB\xBF" + kept + "00 00:01 2003-01-15 \xC3\x85sa\r\n";
    for (int k = 2; k < 10; ++k) file += "\r\n";
    EXPECT_EQ(host.files[RecordPath], file);
    const std::string report = "20 05:00 2002-12-24 Łukasz 李小龍\r\n00 00:01 2003-01-15 Åsa\r\n";
    EXPECT_EQ(host.shown.at(0).substr(0, report.size()), report);
}

TEST_F(Game, UnreadableBrowserStorageIsToldInTheBrowsersWords) {
    host.keeper = RecordStore::Keeper::Browser;
    host.unreadable[RecordPath] = "webbläsaren låter inte sidan använda sin lagring";
    PlayGame(2, [](int i) { return i; });
    EXPECT_EQ(host.warnings, std::vector<std::string>{"Topplistan i webbläsarens lagring kunde inte läsas "
                                                      "(webbläsaren låter inte sidan använda sin lagring).\n\n"
                                                      "Den lämnas som den är, och ditt resultat sparas inte i den."});
    EXPECT_EQ(host.warnings[0].find(RecordPath), std::string::npos);
}

TEST_F(Game, UnreadableRecordFileIsLeftAloneWithAMessage) {
    host.files[RecordPath] = "kept";
    host.unreadable[RecordPath] = "åtkomst nekad";
    host.typedNames = {"Eva"};
    PlayGame(2, [](int i) { return i; });
    EXPECT_EQ(host.files[RecordPath], "kept");
    ASSERT_EQ(host.warnings.size(), 1u);
    EXPECT_NE(host.warnings[0].find(RecordPath), std::string::npos);
    EXPECT_NE(host.warnings[0].find("åtkomst nekad"), std::string::npos);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].substr(0, 25), "25 00:02 2003-01-15 Eva\r\n");
}

TEST_F(Game, FailedSaveShowsAMessageAndStillTheReport) {
    host.unwritable[RecordPath] = "disken är full";
    PlayGame(2, [](int i) { return i; });
    EXPECT_TRUE(host.files.empty());
    ASSERT_EQ(host.warnings.size(), 1u);
    EXPECT_NE(host.warnings[0].find("disken är full"), std::string::npos);
    EXPECT_NE(host.warnings[0].find(RecordPath), std::string::npos);
    EXPECT_NE(host.warnings[0].find("Ingen fil har skapats"), std::string::npos);  // there was none
    EXPECT_EQ(host.warnings[0].find("orörd"), std::string::npos);
    // The report does not pass the unsaved result off as part of the table.
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_TRUE(host.shown[0].ends_with("\r\n\r\nDitt resultat på rad 1 är inte sparat.\r\n")) << host.shown[0];
}

// A browser's storage answers the save once its transaction commits: the
// report waits for that answer, and a commit that fails is told as a save
// that failed, in the browser's own words.
TEST_F(Game, TheReportWaitsForTheSaveToBeKeptForGood) {
    host.keeper = RecordStore::Keeper::Browser;
    host.holdSaves = true;
    host.files[RecordPath] = "25 00:01 2001-01-01 A\r\n";
    host.typedNames = {"B", "C"};
    PlayGame(2, [](int i) { return i; });
    EXPECT_TRUE(host.shown.empty());
    host.saves.at(0)();
    EXPECT_EQ(host.shown.size(), 1u);
    EXPECT_TRUE(host.warnings.empty());

    host.unwritable[RecordPath] = "webbläsarens lagring är full";
    PlayGame(3, [](int i) { return i; });
    EXPECT_EQ(host.shown.size(), 1u);
    host.saves.at(1)();
    EXPECT_EQ(host.warnings, std::vector<std::string>{
                                 "Topplistan kunde inte sparas i webbläsarens lagring (webbläsarens lagring är full)."
                                 "\n\nDen sparade topplistan är orörd, och ditt resultat är inte sparat."});
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_NE(host.shown[1].find("\r\nDitt resultat på rad 3 är inte sparat.\r\n"), std::string::npos);
    EXPECT_EQ(host.events.back(), "report");
}

// A result that does not make the ten is not in the report: nothing to say
// of it.
TEST_F(Game, AnUnsavedResultOutsideTheTenIsNotMentioned) {
    std::string ten;
    for (int k = 0; k < 10; ++k) ten += "25 00:00 2001-01-01 X\r\n";
    host.files[RecordPath] = ten;
    host.lockResult = {FileResult::Status::Failed, "ett annat spel sparar just nu"};
    PlayGame(5, [](int i) { return i; });
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0], ten);
}

TEST_F(Game, TableIsReadAndWrittenUnderTheLockAfterTheNameIsTyped) {
    PlayGame(1, [](int i) { return i; });
    EXPECT_EQ(host.events, (std::vector<std::string>{"prompt", "lock", "read", "write", "unlock", "report"}));
}

TEST_F(Game, LockNotHadLeavesTheFileAndStillShowsTheTable) {
    host.files[RecordPath] = "10 00:10 2001-01-01 A\r\n";
    host.lockResult = {FileResult::Status::Failed, "ett annat spel sparar just nu"};
    host.typedNames = {"B"};
    PlayGame(5, [](int i) { return i; });
    EXPECT_EQ(host.files[RecordPath], "10 00:10 2001-01-01 A\r\n");
    EXPECT_EQ(host.events, (std::vector<std::string>{"prompt", "lock", "read", "warning", "report"}));
    EXPECT_NE(host.warnings.at(0).find("ett annat spel sparar just nu"), std::string::npos);
    EXPECT_NE(host.warnings.at(0).find("Filen är orörd"), std::string::npos);
    EXPECT_EQ(host.shown.at(0).substr(0, 46), "25 00:05 2003-01-15 B\r\n10 00:10 2001-01-01 A\r\n");
}

TEST_F(Game, LongDamagedLinesSurviveUnchanged) {
    const std::string megabyte(1 << 20, '\x9d');
    host.files[RecordPath] = megabyte + "\r\n05 01:00 2001-01-01 C\n";
    PlayGame(1, [](int i) { return i; });
    // Characters above "9" rank above every score.
    EXPECT_EQ(host.files[RecordPath], megabyte +
                                          "\r\n25 00:01 2003-01-15 \r\n05 01:00 2001-01-01 C\r\n"
                                          "\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

}  // namespace
