#pragma once
// Class-wide state that belongs to one run of the game. A fresh process starts its run with every
// such field as declared; a process that starts the engine again (tests, benchmarks) must start
// each run the same way, or a run would play on from what the one before it left behind.
namespace eng {

/// Registers a reset that puts some class-wide state back as a fresh process has it. Every engine
/// runs all of them as it starts. Returns true, to initialise a namespace-scope flag.
bool resetEachRun(void (*reset)());

namespace detail {
/// Runs every registered reset (the engine, as it starts).
void startRun();
}  // namespace detail

}  // namespace eng
