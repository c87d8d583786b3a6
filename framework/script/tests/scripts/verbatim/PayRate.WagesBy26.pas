uses DB; var o: Double; begin   o := OTAmount / 26;   PayRate := o; end.
