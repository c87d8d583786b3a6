uses DB; begin   Amount := Wages / 26; end.
