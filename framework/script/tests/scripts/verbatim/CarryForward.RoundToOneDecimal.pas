uses Math;  begin   Amount := SimpleRoundToEx(LeaveBalance, -1); end.
