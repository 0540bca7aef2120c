#pragma once

namespace content {

/// Registers every scene under its name and build index.
void registerScenes();

}  // namespace content
