// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// quarrion-sim: a headless tool over the game core. Each command reads its
// options (and a board on stdin where it needs one) and returns the exit
// status: 0 done, 2 bad input (one message on stderr, nothing on stdout).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quarrion::sim {

using Args = std::vector<std::string>;

int Generator(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int Moves(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int Play(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int Level(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
// play with --record DIR: whole games through the game's controller.
int RecordedPlay(const Args& args, std::ostream& out, std::ostream& err);
int Replay(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
// Network games, computer against computer: one side hosts, one joins.
int Versus(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int Stats(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace quarrion::sim
