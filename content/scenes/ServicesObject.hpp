#pragma once
// The outside services' start-up components, placed in the early scenes: each acts once per process,
// whichever scene's copy comes first.

namespace content {

/// A root object "Services" with the advertising, analytics, attribution and social start-ups.
void services();

}  // namespace content
