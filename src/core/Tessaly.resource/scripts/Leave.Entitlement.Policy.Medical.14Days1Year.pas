(*
  Leave entitlement policy: medical leave.
  Imported by the entitlement processor as the unit EntitlePolicy.
  In:  aWorkingYear, the year of service (1 for the first year)
  Out: GetEntitleDays, the days entitled in that year of service
  14 days in year 1, 18 days in years 2 to 4, 22 days from year 5.
*)

function GetEntitleDays(const aWorkingYear: integer): currency;
begin
  case aWorkingYear of
    1: Result := 14;
    2..4: Result := 18;
  else
    Result := 22;
  end;
end;
