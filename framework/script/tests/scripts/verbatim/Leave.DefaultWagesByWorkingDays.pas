uses DB; begin   Amount := DefaultWages / WorkingDayPerMonth; end.
