(*
  Leave entitlement policy: annual leave.
  Imported by the entitlement processor as the unit EntitlePolicy.
  In:  aWorkingYear, the year of service (1 for the first year)
  Out: GetEntitleDays, the days entitled in that year of service
  8 days in years 1 and 2, 12 days in years 3 and 4, 16 days from year 5.
*)

function GetEntitleDays(const aWorkingYear: integer): currency;
begin
  case aWorkingYear of
    1..2: Result := 8;
    3..4: Result := 12;
  else
    Result := 16;
  end;
end;
