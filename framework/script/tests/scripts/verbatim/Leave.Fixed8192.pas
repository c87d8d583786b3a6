uses DB; begin   Amount := 81.92; end.
