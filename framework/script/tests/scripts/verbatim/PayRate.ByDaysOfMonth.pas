uses DB, DateUtils; begin   PayRate := OTAmount / DaysInAMonth(PayYear, PayMonth); end.
