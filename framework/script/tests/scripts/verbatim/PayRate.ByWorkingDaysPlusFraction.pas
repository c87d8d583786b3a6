uses DB; var o: Double; begin   o := (OTAmount / WorkingDayPerMonth) + 1.2345678;   PayRate := o; end.
