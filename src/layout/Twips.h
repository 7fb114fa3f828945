// Window positions and sizes are given in twips (1440 to the inch); on screen 15 twips make
// one pixel at the standard 96 dots per inch.
#pragma once

constexpr int TwipsToPixels(int twips)
{
    return twips / 15;
}
