(*
  Leave entitlement processor: the entitled days of one employee, leave type
  and year, in proportion to the days served (365 or 366 days to the
  year), not rounded.
  In:  lYear         the year
       lJoinDate     the join date (0 when none)
       lConfirmDate  the confirmation date (0 when none; not used here)
       lResignDate   the resignation date (0 when none)
  Out: EntitleDays   the entitled days
  Uses GetEntitleDays(aWorkingYear) of the policy imported as the unit
  EntitlePolicy: the days of a year of service (1 for the first year).
  The year is cut at the work anniversary; each part counts with the days of
  the year of service it lies in. Service counts from the join date: where it
  counts from confirmation, replace lJoinDate by lConfirmDate below.
*)
uses Classes, DateUtils, Math, EntitlePolicy;

var
  dJoin: TDateTime;
  dDays: Double;

// The work anniversary in aYear; 29 February becomes 28 February in a
// common year.
function Anniversary(aYear: Integer): TDateTime;
var
  y, m, d: Word;
begin
  DecodeDate(dJoin, y, m, d);
  while not IsValidDate(aYear, m, d) do
    d := d - 1;
  Result := EncodeDate(aYear, m, d);
end;

// The year of service (1 for the first) in which aEnd lies.
function WorkingYear(aEnd: TDateTime): Integer;
begin
  Result := YearOf(aEnd) - YearOf(dJoin);
  if Anniversary(YearOf(aEnd)) <= aEnd then
    Result := Result + 1;
end;

// Counts the days from aStart to aEnd, both included. Service ends on the
// resignation date: a part that starts after it counts nothing (so a
// resignation before the year starts gives no days, never fewer).
procedure AddSegment(aStart, aEnd: TDateTime);
begin
  if (lResignDate <> 0) and (lResignDate < aEnd) then
    aEnd := lResignDate;
  if aEnd < aStart then
    Exit;
  dDays := dDays + (DaysBetween(aEnd, aStart) + 1) / DaysInAYear(lYear) * GetEntitleDays(WorkingYear(aEnd));
end;

var
  dYearStart, dYearEnd, dAnniversary: TDateTime;
begin
  EntitleDays := 0;
  dJoin := lJoinDate;
  if (dJoin = 0) or (YearOf(dJoin) > lYear) then
    Exit;
  dYearStart := EncodeDate(lYear, 1, 1);
  dYearEnd := EncodeDate(lYear, 12, 31);
  dDays := 0;
  if (YearOf(dJoin) = lYear) or ((MonthOf(dJoin) = 1) and (DayOf(dJoin) = 1)) then
    AddSegment(Max(dJoin, dYearStart), dYearEnd)
  else begin
    dAnniversary := Anniversary(lYear);
    AddSegment(dYearStart, dAnniversary - 1);
    if (lResignDate = 0) or (lResignDate >= dAnniversary) then
      AddSegment(dAnniversary, dYearEnd);
  end;
  EntitleDays := dDays;
end.
