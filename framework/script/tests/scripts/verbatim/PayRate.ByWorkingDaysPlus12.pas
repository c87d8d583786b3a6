uses DB;var o: Double; begin   o := (OTAmount / WorkingDayPerMonth) + 12;   PayRate := o; end.
