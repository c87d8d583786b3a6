(*
  Meal allowance for a day with at least two hours of overtime.
  In:  aDateFrom, aDateTo, aAL, aEmployeeDS, aSummaryDS, aDetailDS
  Out: rows appended to aTransDS, one pending allowance per day
*)
uses DB, DateUtils;

const
  MinOTMinutes = 120;
  MealRate = 20;

begin
  aSummaryDS.First;
  while not aSummaryDS.Eof do begin
    if aSummaryDS.FieldByName('TotalOT').AsInteger >= MinOTMinutes then begin
      aTransDS.Append;
      aTransDS.FieldByName('TransDate').AsDateTime := aSummaryDS.FieldByName('TransDate').AsDateTime;
      aTransDS.FieldByName('PostDate').AsDateTime := aSummaryDS.FieldByName('TransDate').AsDateTime;
      aTransDS.FieldByName('PIType').AsString := 'AL';
      aTransDS.FieldByName('PICode').AsString := aAL;
      aTransDS.FieldByName('Description').AsString := 'OT meal allowance';
      aTransDS.FieldByName('WorkUnit').AsFloat := 1;
      aTransDS.FieldByName('Rate').AsFloat := MealRate;
      aTransDS.Post;
    end;
    aSummaryDS.Next;
  end;
end.
