uses DB; begin   PayRate := 105.75; end.
