// The program's own bitmaps, compiled into the game: ":/res/<resource number>.png".
#pragma once

// Registers the compiled-in pictures; call once before the first one is loaded.
void InitOwnResources();
