#pragma once

// Makes the resource bundle (fonts, logos) reachable. The bundle is compiled
// into a static library, whose registration the linker may otherwise drop.
void initAppResources();
