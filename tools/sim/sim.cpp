// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "sim.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <vector>

#include "levels/computer_player.h"
#include "model/pieces.h"
#include "model/session.h"
#include "options.h"

namespace quarrion::sim {

namespace {

// Reports as "quarrion-sim COMMAND: message" and returns 2.
int Fail(std::ostream& err, const std::string& command, const std::string& message) {
    err << "quarrion-sim " << command << ": " << message << '\n';
    return 2;
}

struct BoardOptions {
    int cols = 0;
    int rows = 0;
};

// Both sizes are required: cols 10 to 20 and rows 16 to 30. On false, o.error() says which one
// failed.
bool ReadSize(Options& o, BoardOptions& b) {
    auto cols = o.Int("cols", 10, 20);
    if (!cols) return false;
    auto rows = o.Int("rows", 16, 30);
    if (!rows) return false;
    b.cols = static_cast<int>(*cols);
    b.rows = static_cast<int>(*rows);
    return true;
}

// Prints the entries first to last inclusive. Callers keep last below N. The per-piece lists start
// at 1, so for the standard set they pass 1 and StandardPieceCount.
template <typename T, std::size_t N>
void PrintList(std::ostream& out, const char* label, const std::array<T, N>& values, int first, int last) {
    out << label << ':';
    for (int i = first; i <= last; ++i) out << ' ' << values[static_cast<std::size_t>(i)];
    out << '\n';
}

}  // namespace

// Reads the size and intelligence, then the board from in. It prints the surface row for each
// column 0 to cols-1, the deep-well flag as 0 or 1, and the fits and weights of pieces 1 to n.
int Generator(const Args& args, std::istream& in, std::ostream& out, std::ostream& err) {
    Options o;
    BoardOptions b;
    // ReadSize runs only when parsing succeeded, so o.error() names whichever step failed.
    if (!o.Parse(args, {"cols", "rows", "intelligence"}, {"extended"}) || !ReadSize(o, b)) {
        return Fail(err, "generator", o.error());
    }
    auto intelligence = o.Int("intelligence", -2, 2);
    if (!intelligence) return Fail(err, "generator", o.error());
    std::string cells, error;
    if (!ReadBoard(in, b.cols, b.rows, cells, error)) return Fail(err, "generator", error);

    // --extended switches to the larger piece set, which widens both the analysis and the printed
    // lists.
    const int n = o.Flag("extended") ? ExtendedPieceCount : StandardPieceCount;
    const SurfaceAnalysis a = AnalyseSurface(cells, b.cols, b.rows, n, static_cast<int>(*intelligence));
    PrintList(out, "surface", a.SurfaceRow, 0, b.cols - 1);
    out << "deepwell: " << (a.DeepWell ? 1 : 0) << '\n';
    PrintList(out, "fits", a.Fits, 1, n);
    PrintList(out, "weights", a.Weights, 1, n);
    return 0;
}

int Moves(const Args& args, std::istream& in, std::ostream& out, std::ostream& err) {
    Options o;
    BoardOptions b;
    if (!o.Parse(args, {"cols", "rows", "piece"}, {}) || !ReadSize(o, b)) return Fail(err, "moves", o.error());
    // Any piece of the extended set is accepted. Moves takes no --extended switch.
    auto piece = o.Int("piece", 1, ExtendedPieceCount);
    if (!piece) return Fail(err, "moves", o.error());
    std::string cells, error;
    if (!ReadBoard(in, b.cols, b.rows, cells, error)) return Fail(err, "moves", error);

    Session session;
    session.options.BoardCols = b.cols;
    session.options.BoardRows = b.rows;
    session.Player(1).PlayerLevel = -1;  // the demo
    GameData& board = session.Player(1).PlayerBoard;
    board.ScreenData = cells;
    // Setting the next piece and then advancing makes the chosen piece the current one.
    board.SetNextPieceNumber(static_cast<int>(*piece));
    board.NextPiece();

    struct Seen {
        int t, x, y, score;
    };
    std::vector<Seen> seen;
    // The callback hears every placement tried: rotation t, column x, row y and score. It prints
    // them in the order they were tried.
    ChooseComputerMove(session, 1, [&](int t, int x, int y, int s) { seen.push_back({t, x, y, s}); });
    // Starts below any score. If no placement was tried, this prints "best: -2000000000" and an
    // empty ties line.
    int best = -2000000000;
    for (const Seen& s : seen) {
        out << s.t << ' ' << s.x << ' ' << s.y << ' ' << s.score << '\n';
        if (s.score > best) best = s.score;
    }
    out << "best: " << best << '\n' << "ties:";
    // Every placement that reached the best score, as rotation:column, in the order tried.
    for (const Seen& s : seen) {
        if (s.score == best) out << ' ' << s.t << ':' << s.x;
    }
    out << '\n';
    return 0;
}

int Play(const Args& args, std::istream&, std::ostream& out, std::ostream& err) {
    // A whole word equal to --record anywhere sends the call to the recording path with its larger
    // option set.
    if (std::find(args.begin(), args.end(), "--record") != args.end()) return RecordedPlay(args, out, err);
    Options o;
    BoardOptions b;
    if (!o.Parse(args, {"games", "seed", "cols", "rows", "intelligence", "max-pieces"}, {"extended"})) {
        return Fail(err, "play", o.error());
    }
    auto games = o.Int("games", 1, 1000000);
    auto seed = games ? o.Int("seed", 0, 9223372036854775807LL) : std::nullopt;
    // The seed is checked first, then the size. An intelligence failure shows up only at the next
    // check, because maxPieces is then empty.
    if (!seed || !ReadSize(o, b)) return Fail(err, "play", o.error());
    auto intelligence = o.Int("intelligence", -2, 2);
    auto maxPieces = intelligence ? o.Int("max-pieces", 1, 1000000000, 100000) : std::nullopt;
    if (!maxPieces) return Fail(err, "play", o.error());

    // The single session is seeded once and reused for every game, along with its board, so later
    // games continue the same random sequence.
    Session session(static_cast<uint64_t>(*seed));
    session.options.BoardCols = b.cols;
    session.options.BoardRows = b.rows;
    session.options.Intelligence = static_cast<int>(*intelligence);
    session.options.ExtendedBlockSet = o.Flag("extended");
    session.Player(1).PlayerLevel = -1;  // the demo
    GameData& board = session.Player(1).PlayerBoard;

    long long totalPieces = 0, totalLines = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long long g = 1; g <= *games; ++g) {
        long long pieces = 0, lines = 0, score = 0;
        // A next piece first, then an empty board, for each game.
        board.GeneratePiece();
        board.ClearData();
        while (pieces < *maxPieces) {
            // Sets BestRotation and BestPieceX for the current piece.
            ChooseComputerMove(session, 1);
            bool entered = true;
            // The piece starts above the well. If it cannot move down into the well, the game ends
            // without fixing it.
            while (board.PieceY < 0) {
                if (!board.MovePiece(0, 1)) {
                    entered = false;
                    break;
                }
            }
            if (!entered) break;
            // Turns one step at a time toward BestRotation and uses it up. A blocked turn leaves
            // the rest undone.
            while (board.BestRotation != 0) {
                const int direction = board.BestRotation > 0 ? 1 : -1;
                if (!board.RotatePiece(direction)) break;
                board.BestRotation -= direction;
            }
            // Slides toward BestPieceX until it arrives or is blocked. Then the piece drops as far
            // as it can.
            while (board.PieceX != board.BestPieceX) {
                if (!board.MovePiece(board.BestPieceX > board.PieceX ? 1 : -1, 0)) break;
            }
            while (board.MovePiece(0, 1)) {
            }
            const int n = board.FixPiece().rowsRemoved;
            ++pieces;
            lines += n;
            // n lines score n*(3n+9): 1 gives 12, 2 gives 30, 3 gives 54 and 4 gives 84. A piece
            // that clears no line scores 2.
            score += n > 0 ? n * (3 * n + 9) : 2;
            // Checked after fixing, so the piece that ended the game is still counted.
            if (board.GameOver) break;
            board.NextPiece();
            board.GeneratePiece();
        }
        out << "game " << g << " pieces " << pieces << " lines " << lines << " score " << score << '\n';
        totalPieces += pieces;
        totalLines += lines;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Mean lines per game is shown to two decimals. Pieces per second is rounded to a whole
    // number, or shown as 0 when no time was measured.
    out << std::fixed << "summary games " << *games << " pieces " << totalPieces << " lines " << totalLines
        << " mean_lines " << std::setprecision(2) << static_cast<double>(totalLines) / static_cast<double>(*games)
        << " seconds " << std::setprecision(3) << seconds << " pieces_per_second " << std::setprecision(0)
        << (seconds > 0 ? static_cast<double>(totalPieces) / seconds : 0.0) << '\n';
    return 0;
}

}  // namespace quarrion::sim
