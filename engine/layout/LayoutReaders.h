#pragma once
// The readers of the node types the engine itself knows, registered on the loader's first use.

namespace engine {

void registerBuiltinLayoutReaders();
/// The UI widgets' readers (WidgetReaders.cpp).
void registerWidgetLayoutReaders();

}  // namespace engine
