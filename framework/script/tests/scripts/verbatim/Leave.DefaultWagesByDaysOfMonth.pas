uses DB, DateUtils; begin   Amount := DefaultWages / DaysInAMonth(PayYear, PayMonth); end.
