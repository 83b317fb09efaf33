"""What every picture is drawn with: the palette, the pen and the cast."""
