uses DB; begin   Amount := DefaultWages / DaysBetweenStartAndEndDate; end.
