#pragma once

namespace presentation {

// Registers the QML types of the module Boravia.Presentation (widget sounds, camera fitting,
// label links). Call once before loading scenes that use them.
void registerQmlTypes();

} // namespace presentation
