#pragma once

// Registers the typefaces that the program carries with the application's
// font database; a file that cannot be registered is skipped.
void loadCustomFonts();
