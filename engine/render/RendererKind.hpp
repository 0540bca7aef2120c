#pragma once
// Which drawing backend the platform runs with.

namespace eng {

/// None draws nothing (tests, benchmarks); Window is the window's accelerated renderer; Software draws
/// the same pixels into memory (headless screenshots).
enum class RendererKind { None, Window, Software };

}  // namespace eng
