(*
  OT code rule by clock time. The first code runs from OTStart1 to
  OTStart2, the second from OTStart2 to OTStart3, the last from its start
  on, past midnight too, each on the day of the first transaction. A
  transaction that starts in a later period skips the earlier ones; the
  last period codes at most what is left of MaxOT after all coded minutes.
  Minutes before OTStart1 and beyond MaxOT are uncoded, written only when
  AllowAdHoc is set. The last piece of a transaction ends at its clock-out.
  The OT-rule screens generate their rules from this text, each parameter
  written as a literal on the line that reads it.
  In:  AllowAdHoc, MaxOT, OTStart1, OTStart2, OTStart3, OTDS (OT1, OT2, OT3),
       OTTransDS
  Out: TransDS, one row per piece
*)
uses DB, DateUtils;

var
  Codes: TStringList;
  bAllowAdHoc: Boolean;
  dOTStart, dStart, dTransEnd: TDateTime;
  iDuration, iAllowable, iProcessed, iBreakTime: Integer;
  sRemark: string;
  Starts: array of TDateTime;
  iPeriod, iPeriodBalance, iPeriodDuration: Integer;

procedure AddTrans(aStart, aEnd: TDateTime; aMinutes: Integer; const aCode, aRemark: string);
begin
  TransDS.Append;
  TransDS.FieldByName('StartTime').AsDateTime := aStart;
  TransDS.FieldByName('EndTime').AsDateTime := aEnd;
  TransDS.FieldByName('Duration').AsInteger := MinutesBetween(aEnd, aStart);
  TransDS.FieldByName('Allowable').AsInteger := aMinutes;
  TransDS.FieldByName('AdjAllowable').AsInteger := aMinutes;
  TransDS.FieldByName('PICode').AsString := aCode;
  TransDS.FieldByName('Remark').AsString := aRemark;
  TransDS.Post;
end;

// A piece of aMinutes more ends at aEnd, or at the end of the transaction
// once all its minutes are placed.
function PieceEnd(aMinutes: Integer; aEnd: TDateTime): TDateTime;
begin
  iProcessed := iProcessed + aMinutes;
  if iProcessed >= iAllowable then
    Result := dTransEnd
  else
    Result := aEnd;
end;

// Minutes before the acceptable start are not coded.
procedure AddBeforeStart;
var
  L: Integer;
  dEnd: TDateTime;
begin
  if IncMinute(dStart, iDuration) <= dOTStart then
    L := iDuration
  else
    L := MinutesBetween(dOTStart, dStart);
  dEnd := PieceEnd(L, dOTStart);
  if bAllowAdHoc then
    AddTrans(dStart, dEnd, L, '', sRemark);
  iDuration := iDuration - L;
  dStart := dEnd;
end;

procedure AddAdHocRest;
begin
  if bAllowAdHoc then
    AddTrans(dStart, PieceEnd(iDuration, IncMinute(dStart, iDuration)), iDuration, '', sRemark)
  else
    iProcessed := iProcessed + iDuration;
  iDuration := 0;
end;

procedure AddOT(aMinutes: Integer; const aCode: string);
var
  dEnd: TDateTime;
begin
  dEnd := PieceEnd(aMinutes, IncMinute(dStart, aMinutes));
  AddTrans(dStart, dEnd, aMinutes, aCode, sRemark);
  dStart := dEnd;
end;

procedure AddOTStart(aStart: TDateTime);
begin
  SetLength(Starts, Length(Starts) + 1);
  Starts[High(Starts)] := aStart;
end;

procedure ProcessTrans;
var
  L, iLast: Integer;
  bSkip: Boolean;
begin
  iLast := Codes.Count - 1;
  while iDuration > 0 do begin
    L := iDuration;
    bSkip := (iPeriod < iLast) and not ((dStart >= dOTStart) and (dStart < Starts[iPeriod + 1]));
    if dStart < dOTStart then
      AddBeforeStart
    else if bSkip then begin
      iPeriod := iPeriod + 1;
      dOTStart := Starts[iPeriod];
    end else begin
      if iPeriod < iLast then begin
        iPeriodDuration := MinutesBetween(Starts[iPeriod + 1], dStart);
        if iDuration > iPeriodDuration then
          L := iPeriodDuration;
      end else if iPeriodBalance > 0 then begin
        if iDuration > iPeriodBalance then
          L := iPeriodBalance;
      end else begin
        AddAdHocRest;
        Exit;
      end;
      AddOT(L, Codes[iPeriod]);
      iDuration := iDuration - L;
      iPeriodDuration := iPeriodDuration - L;
      iPeriodBalance := iPeriodBalance - L;
      if (iPeriodDuration <= 0) and (iPeriod < iLast) then
        iPeriod := iPeriod + 1;
    end;
  end;
end;

begin
  Codes := TStringList.Create;
  OTDS.First;
  if OTDS.FindField('OT1').AsString <> '' then
    Codes.Add(OTDS.FindField('OT1').AsString);
  if OTDS.FindField('OT2').AsString <> '' then
    Codes.Add(OTDS.FindField('OT2').AsString);
  if OTDS.FindField('OT3').AsString <> '' then
    Codes.Add(OTDS.FindField('OT3').AsString);
  if Codes.Count = 0 then
    Exit;
  OTTransDS.First;
  dOTStart := OTTransDS.FindField('TransDate').AsDateTime;
  AddOTStart(DateOf(dOTStart) + TimeOf(OTStart1));
  AddOTStart(DateOf(dOTStart) + TimeOf(OTStart2));
  AddOTStart(DateOf(dOTStart) + TimeOf(OTStart3));
  iPeriodBalance := MaxOT;
  iPeriodDuration := 0;
  iPeriod := 0;
  bAllowAdHoc := AllowAdHoc;
  dOTStart := Starts[0];
  while not OTTransDS.Eof do begin
    dStart := OTTransDS.FindField('StartTime').AsDateTime;
    dTransEnd := OTTransDS.FindField('EndTime').AsDateTime;
    iDuration := OTTransDS.FindField('Duration').AsInteger;
    iBreakTime := OTTransDS.FindField('BreakTime').AsInteger;
    iAllowable := OTTransDS.FindField('Duration').AsInteger;
    sRemark := OTTransDS.FindField('Remark').AsString;
    iProcessed := 0;
    ProcessTrans;
    if (iBreakTime <> 0) and (TransDS.RecordCount > 0) then begin
      TransDS.Last;
      TransDS.Edit;
      TransDS.FindField('BreakTime').AsInteger := iBreakTime;
      TransDS.Post;
    end;
    OTTransDS.Next;
  end;
  Codes.Free;
end.
