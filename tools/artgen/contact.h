// Review pages: every picture of the pack laid out with its path and size, one page per theme.
#pragma once

// Writes OUTDIR/contact-NN-<theme>.png; false when a page cannot be written.
bool WriteContactSheets(const char* out_dir);
