uses DB; var o: Double; begin   o := (OTAmount / 26) + 5;   PayRate := o; end.
