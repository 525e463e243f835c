// What the start-up needs of the operating system beyond the toolkit.
#pragma once

// Makes the process a foreground application and brings it to the front.
// Only macOS needs this; elsewhere it does nothing.
void BringProcessToFront();

// Names and files are converted through the C library as UTF-8, whatever the
// environment's locale says: when the character-type locale is not UTF-8
// (the toolkit leaves it at "C"), this switches it to a UTF-8 one, the
// environment's own where that is UTF-8. Returns whether it is UTF-8 now.
bool UseUtf8CharacterLocale();
