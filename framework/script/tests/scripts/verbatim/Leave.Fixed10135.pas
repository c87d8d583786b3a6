uses DB; begin   Amount := 101.35; end.
