#pragma once

// Registers the typefaces that the program carries with the application's
// font database, once per process; a file that cannot be registered is skipped.
void loadCustomFonts();
