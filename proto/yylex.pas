(* Scanner driver of lex for Turbo Pascal (compile with fpc -Mtp).

   lex writes the definitions code of the specification first, then the
   state type and the constants, then this driver with the tables inside
   yylex, the code at the head of the rules (local declarations of yylex),
   the rule actions (the arms of a case statement on the matched rule)
   and the user code, which must end with the main program.  Every name
   below that begins with the prefix (lex -p; by default two letters y)
   was renamed with it.

   The scanner offers yylex, yytext, yyleng, yylineno, yyin and yyout
   (pointers to text files, standard input and output unless set), and
   the procedures input, unput, yymore, yyless, reject, echo and
   yybegin (BEGIN of C lex, a keyword here).  An action returns a token
   with "yylex := token; exit".  reject takes effect when the action ends.
   yytext holds the first 255 characters of a longer token; yyleng is its
   whole length, and echo writes all of it.

   Two symbols may be defined in the definitions section:
     {$DEFINE yywrap}  the program defines function yywrap: boolean in the
                       user code (true: no more input; false: yyin was
                       switched); without it there is no more input.
     {$DEFINE yymap}   the program defines function yymap(c: integer):
                       integer in the user code: the internal code of
                       input byte c (after a %T table).
   lex defines these for the %option lines of the specification:
   YY_NOWRAP (the option that turns yywrap off: the end of yyin ends the
   input, even with {$DEFINE yywrap}) and YY_NODEFAULT (nodefault: input
   that no rule matches stops the scanner, with its line); and
   YY_EOFRULES with the table yy_eofrule when the specification has
   <<EOF>> rules (the case labels of their actions, by start condition).
   Compiled with YY_TRACE defined (or made with %option debug), the
   scanner traces each token on standard error. *)

type
  yy_chars = array[0..$7FFFFFFF] of char;
  yy_bytes = array[0..$7FFFFFFF] of byte;
  yy_words = array[0..1] of qword;
  (* The automaton runs on cells.  Each state has a record of cells: first
     its facts (YY_FACTS of them, see yy_fillrec), then, when its
     transitions are expanded, one cell per input byte holding the record
     of the next state, so that a step is one load.  The cells after the
     last record are marks (see yy_dead). *)
  yy_cellp = ^yy_cellarr;
  yy_cell = record
    case integer of
      0: (t: yy_cellp);         (* a transition, or a fact that is a cell *)
      1: (n: sizeint);          (* the state's number; an accept mark's rule *)
      2: (y: ^yy_bytes)         (* the state's stay row *)
  end;
  yy_cellarr = array[0..$0FFFFFFF] of yy_cell;
  yy_cellps = array[0..$0FFFFFFF] of yy_cellp;
  yy_flags = array[0..$7FFFFFFF] of boolean;

const
  yyin: ^text = nil;            (* input; standard input unless set *)
  yyout: ^text = nil;           (* output of echo and the default action *)
  yyleng: longint = 0;          (* length of the token *)
  yylineno: longint = 1;        (* number of the current input line *)
  yy_start: integer = 0;        (* start condition times 2 *)
  yy_ready: boolean = false;    (* yy_setup has run *)
  yy_more: boolean = false;     (* yymore was called *)
  yy_rej: boolean = false;      (* reject was called *)
  yy_eof: boolean = false;      (* the input gave no more data *)
  yy_pend: boolean = false;     (* the states of the token are not kept yet *)
  yy_scap: longint = 0;         (* entries in yy_sbuf *)
  yy_lengmax: longint = $7FFFFFFF; (* longest token; a longer one stops the scanner *)
  yy_expandmax: longint = 4096; (* most states whose rows are expanded (read by the first yylex) *)
  yy_cells: yy_cellp = nil;     (* the records, then the marks *)
  YY_FACTS = 5;

var
  yytext: string;               (* the token, or its first 255 characters *)
  (* The input buffer holds the data read and not yet given up; its
     positions: yy_tp (start of the token's text, earlier after yymore)
     <= yy_bp (where the automaton started) <= yy_cp (next character)
     <= yy_ep (end of the data, where a NUL always stands).  Position 0
     keeps the character before the kept text, so that a token can tell
     whether it begins a line.  16 bytes more than yy_size are allocated,
     so that yy_settext may copy in words and the NUL has room. *)
  yy_buf: ^yy_chars;
  yy_size, yy_tp, yy_bp, yy_cp, yy_ep: longint;
  yy_sbuf: ^yy_cellps;          (* record after each character of the token *)
  yy_map: array[0..255] of byte; (* internal code of each input byte *)
  (* The marks, from yy_dead (the record of state yy_endst, which means
     none) on, end a walk:
       yy_dead       no transition (the rule search follows)
       yy_nulmk      a NUL byte: the end of the data, or a NUL in it (the
                     state's fact 3 is its target)
       yy_nlmk       a newline, counted for yylineno (fact 2 is its target)
       yy_loopmk     a transition of the state to itself (expanded rows
                     only): a run follows, in which the state's stay row
                     (fact 4: 1 for each byte it stays in on) tells where
                     the run ends
       yy_lazy + t   a transition to state t, whose record is not filled
                     in yet (expanded rows only)
       yy_acc + r    no transition, and rule r takes the token at once; the
                     mark's n is r *)
  yy_dead, yy_nulmk, yy_nlmk, yy_loopmk, yy_lazy, yy_acc: yy_cellp;
  yy_width: longint;            (* cells in a record *)
  yy_expanded: boolean;         (* records hold their rows *)
  yy_woken: ^yy_flags;          (* records filled in *)
  yy_stays: ^yy_bytes;          (* the stay rows, yy_endst * 256 bytes *)
  yy_scell: ^yy_cellps;         (* the record of each yy_begin state *)
  yy_s0: yy_cellp;              (* the token's start record *)
  yy_kw: longint;               (* characters the walk took *)
  yy_ws: yy_cellp;              (* where a walk stopped: the record, *)
  yy_wq: sizeint;               (* the position, *)
  yy_wn: yy_cellp;              (* the mark (nil: not walked yet) *)
  yy_wnl: longint;              (* and the newlines on the way *)

{$IFDEF yywrap}
function yywrap: boolean; forward;
{$ELSE}
function yywrap: boolean;
begin
  yywrap := true
end;
{$ENDIF}

{$IFDEF yymap}
function yymap(c: integer): integer; forward;
{$ENDIF}

(* Allocates the buffer; yylex derives the cells from the tables. *)
procedure yy_setup;
var
  c: integer;
begin
  if yyin = nil then
    yyin := addr(system.input);
  if yyout = nil then
    yyout := addr(system.output);
  yy_size := 16384;
  getmem(yy_buf, yy_size + 16);
  yy_buf^[0] := #10;
  yy_buf^[1] := #0;
  yy_tp := 1;
  yy_bp := 1;
  yy_cp := 1;
  yy_ep := 1;
  for c := 0 to 255 do
{$IFDEF yymap}
    yy_map[c] := yymap(c);
{$ELSE}
    yy_map[c] := c;
{$ENDIF}
  yy_ready := true
end;

(* Number of newlines from position p up to e. *)
function yy_lines(p, e: longint): longint;
var
  n: longint;
begin
  n := 0;
  while p < e do
  begin
    if yy_buf^[p] = #10 then
      inc(n);
    inc(p)
  end;
  yy_lines := n
end;

{$IFDEF YY_NODEFAULT}{$DEFINE yy_show}{$ENDIF}
{$IFDEF YY_TRACE}{$DEFINE yy_show}{$ENDIF}
{$IFDEF yy_show}
(* Writes the n characters from position p to standard error between
   double quotes, with the ones that do not print escaped; beyond max
   characters the text is cut, and its length follows. *)
procedure yy_showtext(p, n, max: longint);
const
  hex: string[16] = '0123456789abcdef';
var
  i: longint;
  c: integer;
begin
  write(stderr, '"');
  i := 0;
  while (i < n) and (i < max) do
  begin
    c := ord(yy_buf^[p + i]);
    if c = 10 then
      write(stderr, '\n')
    else if c = 9 then
      write(stderr, '\t')
    else if (c = 34) or (c = 92) then
      write(stderr, '\', chr(c))
    else if (c < 32) or (c > 126) then
      write(stderr, '\x', hex[c shr 4 + 1], hex[c and 15 + 1])
    else
      write(stderr, chr(c));
    inc(i)
  end;
  write(stderr, '"');
  if n > max then
    write(stderr, '... (', n, ' bytes)')
end;
{$ENDIF}

{$IFDEF YY_TRACE}
(* The token traces: one line on standard error for each token, reject,
   yyless, yymore, refill and end of the input.  %option debug gives the
   place of each rule in the specification and the names of the start
   conditions; with YY_TRACE alone they are numbers. *)
const
  yy_tracemax = 40;             (* characters of a text shown *)

procedure yy_trcond;
begin
{$IFDEF YY_TRACE_NAMES}
  write(stderr, ' <', yy_cond_name[yy_start div 2], '>')
{$ELSE}
  write(stderr, ' <', yy_start div 2, '>')
{$ENDIF}
end;

procedure yy_trrule(rule: integer);
begin
  write(stderr, 'lex: rule ', rule);
{$IFDEF YY_TRACE_NAMES}
  write(stderr, ' (', yy_rule_at[rule], ')');
{$ENDIF}
  yy_trcond;
  write(stderr, ' ');
  yy_showtext(yy_tp, yyleng, yy_tracemax);
  writeln(stderr)
end;
{$ENDIF}

(* Sets yytext from the yyleng characters at yy_tp (at most 255).  A
   short token is copied in two words, whatever follows it. *)
procedure yy_settext;
var
  n: longint;
  f, t: ^yy_words;
begin
  n := yyleng;
  if n > 255 then
    n := 255;
  yytext[0] := chr(n);
  if n > 16 then
    move(yy_buf^[yy_tp], yytext[1], n)
  else
  begin
    f := addr(yy_buf^[yy_tp]);
    t := addr(yytext[1]);
    t^[0] := f^[0];
    t^[1] := f^[1]
  end
end;

(* A token too long for yyleng or for the buffer stops the scanner. *)
procedure yy_toolong;
begin
  writeln(stderr, 'scanner: token too long');
  halt(2)
end;

(* Doubles the buffer; it cannot reach 2 GiB, the most that a position can
   address. *)
procedure yy_grow;
begin
  if yy_size >= $40000000 then
    yy_toolong;
  yy_size := yy_size * 2;
  reallocmem(yy_buf, yy_size + 16)
end;

(* Moves the kept text (from the character before yy_tp) to the front,
   grows the buffer when it is nearly full, and reads behind the data:
   what the text file yyin holds in its own buffer, or else, as much as
   the buffer has room for, through the file's own read routine, which
   is pointed at the buffer for the time (from a terminal it gives a
   line).  Returns the number of characters read; 0 at the end of the
   input, which holds until yylex is called. *)
function yy_fill: longint;
type
  yy_io = procedure(var t: TextRec);
var
  keep, n: longint;
  p: pointer;
  z: sizeint;
begin
  yy_fill := 0;
  if yy_eof then
    exit;
  keep := yy_tp - 1;
  if keep > 0 then
  begin
    move(yy_buf^[keep], yy_buf^[0], yy_ep - keep);
    dec(yy_tp, keep);
    dec(yy_bp, keep);
    dec(yy_cp, keep);
    dec(yy_ep, keep)
  end;
  if yy_ep + 256 > yy_size then
    yy_grow;
  n := 0;
  with TextRec(yyin^) do
    if (BufPos >= BufEnd) and (Mode = fmInput) and (InOutRes = 0) then
    begin
      p := BufPtr;
      z := BufSize;
      BufPtr := addr(yy_buf^[yy_ep]);
      BufSize := yy_size - yy_ep;
      yy_io(InOutFunc)(TextRec(yyin^));
      n := BufEnd - BufPos;
      BufPtr := p;
      BufSize := z;
      BufPos := 0;
      BufEnd := 0
    end
    else if not eof(yyin^) then
    begin
      n := BufEnd - BufPos;
      if n > yy_size - yy_ep then
        n := yy_size - yy_ep;
      move(BufPtr^[BufPos], yy_buf^[yy_ep], n);
      inc(BufPos, n)
    end;
  if (n = 0) and (InOutRes <> 0) then
    yy_eof := eof(yyin^);       (* which reports the error *)
  if n = 0 then
    yy_eof := true;
{$IFDEF YY_TRACE}
  if n > 0 then
    writeln(stderr, 'lex: refill: ', n, ' bytes read')
  else
    writeln(stderr, 'lex: refill: the end of the data');
{$ENDIF}
  inc(yy_ep, n);
  yy_buf^[yy_ep] := #0;
  yy_fill := n
end;

(* Walks the expanded rows again over the yy_kw characters from yy_bp,
   from yy_s0, keeping the record after each in yy_sbuf[1..yy_kw]: the
   rule search needs them when the fast choice does not do, and reject
   does.  Every transition on the way was filled in by the first walk. *)
procedure yy_record;
var
  s: yy_cellp;
  i: longint;
  c: integer;
begin
  if yy_kw >= yy_scap then
  begin
    yy_scap := yy_kw + 64;
    reallocmem(yy_sbuf, yy_scap * sizeof(yy_cellp))
  end;
  s := yy_s0;
  for i := 1 to yy_kw do
  begin
    c := ord(yy_buf^[yy_bp + i - 1]);
    if c = 0 then
      s := s^[3].t
    else if c = 10 then
      s := s^[2].t
    else if s^[YY_FACTS + c].t <> yy_loopmk then
      s := s^[YY_FACTS + c].t;
    yy_sbuf^[i] := s
  end;
  yy_pend := false
end;

function input: char;
begin
  if not yy_ready then
    yy_setup;
  if (yy_cp = yy_ep) and (yy_fill = 0) then
    input := #0
  else
  begin
    input := yy_buf^[yy_cp];
    if yy_buf^[yy_cp] = #10 then
      inc(yylineno);
    inc(yy_cp)
  end
end;

procedure unput(c: char);
var
  d: longint;
begin
  if not yy_ready then
    yy_setup;
  (* The text that the token was matched on changes: reject needs the
     states on the way through it first. *)
  if yy_pend then
    yy_record;
  if yy_cp < 2 then
  begin
    (* No room in front of the unread text: move it right. *)
    if yy_ep + 256 > yy_size then
      yy_grow;
    (* The token's start moves with the text when it lies in it, so that
       a token given back whole is no longer appended to by yymore. *)
    d := (yy_size - yy_ep) div 2;
    move(yy_buf^[yy_cp], yy_buf^[yy_cp + d], yy_ep - yy_cp);
    yy_buf^[yy_cp + d - 1] := yy_buf^[yy_cp - 1];
    if yy_tp >= yy_cp then
      inc(yy_tp, d);
    if yy_bp >= yy_cp then
      inc(yy_bp, d);
    inc(yy_cp, d);
    inc(yy_ep, d);
    yy_buf^[yy_ep] := #0
  end;
  dec(yy_cp);
  yy_buf^[yy_cp] := c;
  if c = #10 then
    dec(yylineno)
end;

procedure yyless(n: longint);
begin
  if n < 0 then
    n := 0;
  if n > yyleng then
    n := yyleng;
  dec(yylineno, yy_lines(yy_tp + n, yy_tp + yyleng));
  yyleng := n;
  yy_cp := yy_tp + n;
  yy_settext;
{$IFDEF YY_TRACE}
  write(stderr, 'lex: yyless: keeps ');
  yy_showtext(yy_tp, yyleng, yy_tracemax);
  writeln(stderr);
{$ENDIF}
end;

procedure yymore;
begin
  yy_more := true;
{$IFDEF YY_TRACE}
  writeln(stderr, 'lex: yymore: the next token follows this one in yytext');
{$ENDIF}
end;

procedure reject;
begin
  yy_rej := true
end;

procedure echo;
var
  i: longint;
begin
  for i := yy_tp to yy_tp + yyleng - 1 do
    write(yyout^, yy_buf^[i])
end;

procedure yybegin(c: integer);
begin
  yy_start := c
end;

(* Walks the expanded rows from record a over the data from position q
   as far as the transitions go, and returns the mark that ended the walk
   (see yy_dead); leaves the record before it in yy_ws and its position
   in yy_wq.  It calls nothing, so that its variables stay in registers. *)
function yy_walk(a: yy_cellp; q: sizeint): yy_cellp;
var
  b: ^yy_bytes;
  t, d: yy_cellp;
begin
  b := pointer(yy_buf);
  d := yy_dead;
  while true do
  begin
    t := a^[YY_FACTS + b^[q]].t;
    if t >= d then
      break;
    a := t;
    inc(q)
  end;
  yy_ws := a;
  yy_wq := q;
  yy_walk := t
end;

(* Starts a token and, on the expanded rows, walks it through to its
   mark, taking the newlines and NUL bytes on the way.  When the mark is
   a rule's, that takes the token at once (yy_cp, yyleng, yylineno and
   yytext are set), and that rule is returned.  Otherwise -1, and yylex
   goes on from the record yy_ws at position yy_wq with the mark yy_wn
   (nil on the packed tables: the walk is still to be made there).  This
   is the path of most tokens, and it calls nothing on it, so that its
   variables stay in registers. *)
function yy_scan: longint;
var
  b: ^yy_bytes;
  a, t, u, d: yy_cellp;
  q, nl, n: sizeint;
  f, w: ^yy_words;
  y: ^yy_bytes;
begin
  q := yy_cp;
  if not yy_more or (yy_tp > q) then
    yy_tp := q;
  yy_more := false;
  yy_bp := q;
  b := pointer(yy_buf);
  a := yy_scell^[yy_start + ord(b^[q - 1] = 10)];
  yy_s0 := a;
  yy_pend := yy_expanded;
  yy_scan := -1;
  yy_wnl := 0;
  if not yy_expanded then
  begin
    yy_ws := a;
    yy_wq := q;
    yy_wn := nil;
    exit
  end;
  d := yy_dead;
  nl := 0;
  while true do
  begin
    (* Two steps a turn, until a mark. *)
    repeat
      t := a^[YY_FACTS + b^[q]].t;
      if t >= d then
        break;
      u := t^[YY_FACTS + b^[q + 1]].t;
      if u >= d then
      begin
        a := t;
        inc(q);
        t := u;
        break
      end;
      a := u;
      inc(q, 2)
    until false;
    if t >= yy_acc then
      break;
    if t = yy_loopmk then
    begin
      (* A run in the state: the next address does not wait for the load
         before it. *)
      y := a^[4].y;
      repeat
        if y^[b^[q + 1]] = 0 then
        begin
          inc(q);
          break
        end;
        if y^[b^[q + 2]] = 0 then
        begin
          inc(q, 2);
          break
        end;
        inc(q, 2)
      until false;
      continue
    end;
    (* A newline or a NUL in the data leads where the state's fact says;
       yylex fills in the record of a state reached the first time. *)
    if t = yy_nlmk then
      u := a^[2].t
    else if (t = yy_nulmk) and (q < yy_ep) then
      u := a^[3].t
    else
      break;
    if u < d then
    begin
      if t = yy_nlmk then
        inc(nl);
      a := u;
      inc(q);
      continue
    end;
    if (u >= yy_acc) or (u < yy_lazy) then
      t := u;
    break
  end;
  yy_kw := q - yy_bp;
  yy_wnl := nl;
  if t < yy_acc then
  begin
    yy_ws := a;
    yy_wq := q;
    yy_wn := t;
    exit
  end;
  yy_cp := q;
  n := q - yy_tp;
  if n > yy_lengmax then
    yy_toolong;
  yyleng := n;
  inc(yylineno, nl);
  if n <= 16 then
  begin
    yytext[0] := chr(n);
    f := addr(yy_buf^[yy_tp]);
    w := addr(yytext[1]);
    w^[0] := f^[0];
    w^[1] := f^[1]
  end
  else
    yy_settext;
  yy_scan := t^[0].n
end;

function yylex: integer;
const
(* ==== Begin the tables ==== *)
@end of piece 1, the tables follow@
(* ==== End the tables ==== *)
  (* A yy_la_act element holds a rule number in its low YY_LA_BITS bits
     and the rule's look-ahead number + 1 (0: none) above them: 9 bits in
     16-bit elements, 16 in the 32-bit ones of a specification with many
     rules, or many with trailing context. *)
  YY_LA_BITS = 9 + 7 * ord(sizeof(yy_la_act[0]) > 2);

var
  yy_s, yy_n: yy_cellp;
  yy_q, yy_st, yy_v, yy_i, yy_ie, yy_k, yy_j, yy_nl, yy_nlw, yy_lk: longint;
  yy_rule, yy_slow: integer;
{$IFDEF YY_EOFRULES}
  yy_ein: ^text;                (* yyin and the start condition at the end *)
  yy_estart: integer;
{$ENDIF}

  (* The transition of state s on internal code c, from the packed
     tables: i = yy_base[s] + c is s's slot for c when i <= yy_nxtmax and
     yy_check[i] = s, and then yy_next[i] is the target (yy_endst: none);
     otherwise the default state, which has no default of its own,
     answers. *)
  function yy_step(s, c: longint): longint;
  var
    i: longint;
  begin
    while true do
    begin
      i := longint(yy_base[s]) + c;
      if (i <= yy_nxtmax) and (yy_check[i] = s) then
      begin
        yy_step := yy_next[i];
        exit
      end;
      if yy_default[s] = yy_endst then
      begin
        yy_step := yy_endst;
        exit
      end;
      s := yy_default[s]
    end
  end;

  (* The mark for no transition from state s: the first rule of the
     state when that is the whole choice.  A token must hold a character,
     so one that ends where it began goes the long way (and finds no
     rule). *)
  function yy_deadmark(s: longint): yy_cellp;
  var
    i: longint;
  begin
    yy_deadmark := yy_dead;
    for i := 0 to high(yy_begin) do
      if yy_begin[i] = s then
        exit;
    i := yy_final[s];
    if (i < yy_final[s + 1]) and (yy_la_act[i] shr YY_LA_BITS = 0) then
      yy_deadmark := addr(yy_acc^[yy_la_act[i]])
  end;

  (* The cell that a transition of state s (whose mark for no transition
     is m) on internal code c leads to: m, or a state's record, or
     yy_lazy + t for a state t whose record is not filled in yet. *)
  function yy_target(s, c: longint; m: yy_cellp): yy_cellp;
  var
    t: longint;
  begin
    t := yy_step(s, c);
    if t = yy_endst then
      yy_target := m
    else if not yy_expanded or yy_woken^[t] then
      yy_target := addr(yy_cells^[t * yy_width])
    else
      yy_target := addr(yy_lazy^[t])
  end;

  (* Fills in the record of state s: its facts (0: its number, 1: its
     mark for no transition, 2 and 3: the cells that a newline and a NUL
     lead to, 4: its stay row) and, when the rows are expanded, its row,
     in which the NUL and the newline lead to their marks, and the bytes
     it stays in on to yy_loopmk. *)
  procedure yy_fillrec(s: longint);
  var
    r, m, t: yy_cellp;
    c: integer;
    y: ^yy_bytes;
  begin
    r := addr(yy_cells^[s * yy_width]);
    m := yy_deadmark(s);
    r^[0].n := s;
    r^[1].t := m;
    r^[2].t := yy_target(s, yy_map[10], m);
    r^[3].t := yy_target(s, yy_map[0], m);
    r^[4].y := nil;
    if yy_expanded then
    begin
      y := addr(yy_stays^[s * 256]);
      fillchar(y^, 256, 0);
      for c := 1 to 255 do
      begin
        t := yy_target(s, yy_map[c], m);
        if (t = r) and (c <> 10) then
        begin
          t := yy_loopmk;
          y^[c] := 1;
          r^[4].y := y
        end;
        r^[YY_FACTS + c].t := t
      end;
      r^[YY_FACTS].t := yy_nulmk;
      r^[YY_FACTS + 10].t := yy_nlmk
    end
  end;

  (* The record of the state of lazy mark z, filled in on the first
     transition to it: so the scanner starts at once, and its memory
     holds the rows that its input visits. *)
  function yy_wake(z: yy_cellp): yy_cellp;
  var
    s: longint;
  begin
    s := (ptruint(z) - ptruint(yy_lazy)) div sizeof(yy_cell);
    if not yy_woken^[s] then
    begin
      yy_woken^[s] := true;
      yy_fillrec(s)
    end;
    yy_wake := addr(yy_cells^[s * yy_width])
  end;

  (* A cell that a walk reached, with a lazy mark replaced by the
     record, which the cell at c then holds. *)
  function yy_awake(var c: yy_cell): yy_cellp;
  begin
    if (c.t >= yy_lazy) and (c.t < yy_acc) then
      c.t := yy_wake(c.t);
    yy_awake := c.t
  end;

  (* The cells: the records of the states (all of them filled in when
     the transitions are not expanded; else those of the start states,
     and the others on their first use), then the marks, with a mark
     yy_acc + r for each rule r. *)
  procedure yy_derive;
  var
    i, nr, nl: longint;
  begin
    yy_expanded := yy_endst <= yy_expandmax;
    nr := 0;
    for i := 0 to high(yy_la_act) do
      if yy_la_act[i] and ((longint(1) shl YY_LA_BITS) - 1) >= nr then
        nr := (yy_la_act[i] and ((longint(1) shl YY_LA_BITS) - 1)) + 1;
    yy_width := YY_FACTS;
    nl := 0;
    if yy_expanded then
    begin
      yy_width := YY_FACTS + 256;
      nl := yy_endst;
      getmem(yy_woken, yy_endst + 1);
      fillchar(yy_woken^, yy_endst + 1, 0);
      getmem(yy_stays, longint(yy_endst) * 256)
    end;
    getmem(yy_cells, (longint(yy_endst) * yy_width + 4 + nl + nr) * sizeof(yy_cell));
    yy_dead := addr(yy_cells^[yy_endst * yy_width]);
    yy_nulmk := addr(yy_dead^[1]);
    yy_nlmk := addr(yy_dead^[2]);
    yy_loopmk := addr(yy_dead^[3]);
    yy_lazy := addr(yy_dead^[4]);
    yy_acc := addr(yy_lazy^[nl]);
    for i := 0 to nr - 1 do
      yy_acc^[i].n := i;
    getmem(yy_scell, (high(yy_begin) + 1) * sizeof(yy_cellp));
    if yy_expanded then
      for i := 0 to high(yy_begin) do
        yy_scell^[i] := yy_wake(addr(yy_lazy^[yy_begin[i]]))
    else
    begin
      for i := 0 to yy_endst - 1 do
        yy_fillrec(i);
      for i := 0 to high(yy_begin) do
        yy_scell^[i] := addr(yy_cells^[yy_begin[i] * yy_width])
    end
  end;

  (* Walks the packed tables from record a over the data from position q,
     as yy_walk does the rows, keeping the record after each character
     in yy_sbuf. *)
  function yy_pwalk(a: yy_cellp; q: longint): yy_cellp;
  var
    c, t: longint;
  begin
    while true do
    begin
      c := ord(yy_buf^[q]);
      if c = 0 then
      begin
        yy_pwalk := yy_nulmk;
        break
      end;
      if c = 10 then
      begin
        yy_pwalk := yy_nlmk;
        break
      end;
      t := yy_step(a^[0].n, yy_map[c]);
      if t = yy_endst then
      begin
        yy_pwalk := a^[1].t;
        break
      end;
      a := addr(yy_cells^[t * yy_width]);
      inc(q);
      yy_sbuf^[q - yy_bp] := a
    end;
    yy_ws := a;
    yy_wq := q
  end;

(* ==== Begin section 2: code at the head of the rules ==== *)
@end of piece 2, section 2 follows@
(* ==== End section 2 ==== *)

begin
  yylex := 0;
  if not yy_ready then
    yy_setup;
  if yy_cells = nil then
    yy_derive;
  yy_eof := false;
  while true do
  begin
    (* yy_begin holds the start state of each start condition for a
       token inside a line and, next to it, for one at a line start.
       yy_scan starts the token there, and takes it when its walk ends
       at a rule's mark; the other marks are handled here: the newlines,
       NUL bytes, the end of the data and the first transitions to a
       state that yy_scan leaves, and the whole walk on the packed
       tables. *)
    yy_rule := yy_scan;
    yy_nlw := yy_wnl;
    if yy_rule >= 0 then
    begin
      yy_nl := yy_nlw;
      yy_slow := 4
    end
    else
    begin
      yy_s := yy_ws;
      yy_q := yy_wq;
      yy_n := yy_wn;
      while true do
      begin
        if yy_n = nil then
        begin
          if yy_expanded then
            yy_n := yy_walk(yy_s, yy_q)
          else
          begin
            if yy_ep - yy_bp >= yy_scap then
            begin
              (* At most 2^30 entries, which the buffer never exceeds. *)
              yy_scap := (yy_ep - yy_bp) * 2 + 64;
              if yy_scap > $40000000 then
                yy_scap := $40000000;
              reallocmem(yy_sbuf, yy_scap * sizeof(yy_cellp))
            end;
            yy_n := yy_pwalk(yy_s, yy_q)
          end;
          yy_s := yy_ws;
          yy_q := yy_wq
        end;
        if yy_n >= yy_acc then
          break;
        if yy_n >= yy_lazy then
          yy_n := yy_awake(yy_s^[YY_FACTS + ord(yy_buf^[yy_q])])
        else if yy_n = yy_loopmk then
          yy_n := yy_s
        else if yy_n = yy_nlmk then
        begin
          yy_n := yy_awake(yy_s^[2]);
          if yy_n < yy_dead then
            inc(yy_nlw)
        end
        else if yy_n = yy_nulmk then
          if yy_q < yy_ep then
            yy_n := yy_awake(yy_s^[3])
          else
          begin
            (* The end of the data: read more, or end the token here. *)
            yy_k := yy_q - yy_bp;
            yy_j := yy_fill;
            yy_q := yy_bp + yy_k;
            if yy_j > 0 then
            begin
              yy_n := nil;
              continue
            end;
            if yy_k = 0 then
              break;
            yy_n := yy_s^[1].t
          end;
        if yy_n >= yy_dead then
          break;
        yy_s := yy_n;
        inc(yy_q);
        if not yy_expanded then
          yy_sbuf^[yy_q - yy_bp] := yy_s;
        yy_n := nil
      end;
      yy_kw := yy_q - yy_bp;
{$IFDEF YY_EOFRULES}
      yy_rule := 0;
{$ENDIF}
      if yy_n = yy_nulmk then
      begin
        (* End of the input between tokens: yywrap decides whether yyin
           now holds more; if not, the end-of-input action of the start
           condition runs, when it has one. *)
{$IFNDEF YY_NOWRAP}
        if not yywrap then
        begin
          yy_eof := false;
          yy_buf^[yy_bp - 1] := #10;
{$IFDEF YY_TRACE}
          writeln(stderr, 'lex: end of a file: yywrap gives more input');
{$ENDIF}
          continue
        end;
{$ENDIF}
{$IFDEF YY_TRACE}
        write(stderr, 'lex: end of input');
        yy_trcond;
        writeln(stderr);
{$ENDIF}
{$IFDEF YY_EOFRULES}
        yy_rule := yy_eofrule[yy_start div 2];
        if yy_rule = -1 then
          exit;
        yy_ein := yyin;
        yy_estart := yy_start;
        yyleng := 0;
        yy_settext
{$ELSE}
        exit
{$ENDIF}
      end;

      (* Choose the rule: the longest match first, and in the state
         reached, the rules it accepts in the order of the specification
         (yy_la_act from yy_final[s] up to yy_final[s + 1]); reject goes on
         with the next of them, then with shorter matches.  The mark that
         ended the walk names the rule when the first one of the state
         needs no search (yy_slow 0); the search needs the record after
         each character, which the walk over the rows did not keep
         (yy_pend). *)
      yy_slow := 2;
      if yy_n >= yy_acc then
      begin
        yy_rule := yy_n^[0].n;
        yy_slow := 0
      end;
      yy_nl := 0
    end;
    repeat
      yy_rej := false;
{$IFDEF YY_EOFRULES}
      if yy_rule > -2 then
      begin
{$ENDIF}
      if yy_slow = 4 then
        yy_slow := 3            (* yy_scan took the token *)
      else
      begin
      dec(yylineno, yy_nl);
      if yy_slow = 0 then
      begin
        yy_j := yy_kw;
        yy_slow := 3
      end
      else
      begin
        if yy_slow > 1 then
        begin
          (* The search starts, at the whole match; after the fast choice,
             with the state's next rule. *)
          if yy_pend then
            yy_record;
          yy_k := yy_kw + 1;
          yy_i := 0;
          yy_ie := 0;
          if yy_slow = 3 then
          begin
            yy_k := yy_kw;
            yy_st := yy_sbuf^[yy_k]^[0].n;
            yy_i := yy_final[yy_st] + 1;
            yy_ie := yy_final[yy_st + 1]
          end;
          yy_slow := 1
        end;
        while (yy_i >= yy_ie) and (yy_k > 1) do
        begin
          dec(yy_k);
          yy_st := yy_sbuf^[yy_k]^[0].n;
          yy_i := yy_final[yy_st];
          yy_ie := yy_final[yy_st + 1]
        end;
        if yy_i >= yy_ie then
        begin
          (* No rule matches: the character is copied to yyout. *)
{$IFDEF YY_NODEFAULT}
          write(stderr, 'scanner: no rule matches the input at line ', yylineno, ': ');
          yy_showtext(yy_bp, 1, 1);
          writeln(stderr);
          halt(2);
{$ENDIF}
{$IFDEF YY_TRACE}
          write(stderr, 'lex: no rule');
          yy_trcond;
          write(stderr, ' ');
          yy_showtext(yy_bp, 1, 1);
          writeln(stderr, ' copied to yyout');
{$ENDIF}
          write(yyout^, yy_buf^[yy_bp]);
          if yy_buf^[yy_bp] = #10 then
            inc(yylineno);
          yy_cp := yy_bp + 1;
          break
        end;
        yy_v := yy_la_act[yy_i];
        inc(yy_i);
        yy_rule := yy_v and ((longint(1) shl YY_LA_BITS) - 1);
        yy_j := yy_k;
        if yy_v shr YY_LA_BITS <> 0 then
        begin
          (* Trailing context: the token ends at the last position whose
             state has the rule's bit in yy_look, where its look-ahead
             begins; without one the whole match is the token. *)
          yy_lk := ((yy_v shr YY_LA_BITS) - 1) * YY_LA_SIZE;
          while yy_j > 0 do
          begin
            yy_st := yy_sbuf^[yy_j]^[0].n;
            if yy_look[yy_lk + yy_st shr 3] and (1 shl (yy_st and 7)) <> 0 then
              break;
            dec(yy_j)
          end;
          if yy_j = 0 then
            yy_j := yy_k
        end
      end;
      yy_cp := yy_bp + yy_j;
      if yy_cp - yy_tp > yy_lengmax then
        yy_toolong;
      yyleng := yy_cp - yy_tp;
      if yy_j = yy_kw then
        yy_nl := yy_nlw
      else
        yy_nl := yy_lines(yy_bp, yy_cp);
      inc(yylineno, yy_nl);
      yy_settext
      end;
{$IFDEF YY_EOFRULES}
      end;
{$ENDIF}
{$IFDEF YY_TRACE}
      if yy_rule >= 0 then
        yy_trrule(yy_rule)
      else
        writeln(stderr, 'lex: the <<EOF>> action');
{$ENDIF}
      case yy_rule of
(* ==== Begin section 3: the rule actions ==== *)
@end of piece 3, section 3 follows@
(* ==== End section 3 ==== *)
      -1: ;
      end;
{$IFDEF YY_TRACE}
      if yy_rej then
        writeln(stderr, 'lex: REJECT: rule ', yy_rule, ' gives the text up');
{$ENDIF}
    until not yy_rej;
{$IFDEF YY_EOFRULES}
    (* An end-of-input action that did not exit: the scan goes on when it
       switched yyin or the start condition. *)
    if yy_rule < -1 then
    begin
      if (yyin = yy_ein) and (yy_start = yy_estart) then
        exit;
      yy_eof := false;
      yy_buf^[yy_bp - 1] := #10
    end
{$ENDIF}
  end
end;

(* ==== Begin section 4: user code, ending with the main program ==== *)
@end of piece 4, section 4 follows@
Notes for the maintainer (never read by lex: this follows the last marker).

The generator writes section 1, the state type, the start-condition
constants and yy_endst and yy_nxtmax in front of piece 1; after it,
YYNEWLINE again, YY_LA_SIZE and the tables as typed constants, so piece 1
ends inside the constant part of yylex, where the second YYNEWLINE is a
new, local constant.  Every pair of the letters y and y in a piece becomes
the prefix, so this text spells the prefix apart.  The marker character is
used for nothing but the markers.

The arm "-1: ;" closes the case statement whatever section 3 holds: a
last rule whose action is a lone vertical bar leaves a label list open.

The automaton runs as the C driver's does: a state is a record of cells
(its facts, then, for at most yy_expandmax states, its row of 256 cells
by input byte, filled in from the packed tables on the first transition
to it), a cell points at the next record, and the marks lie behind the
last record, so that one comparison with yy_dead per character ends the
walk.  The facts come first, so that the row is at a constant offset
and a step is one load.  Cells are pointers in a variant record (no
conversions between pointers and ordinals, which fpc warns about), and
the arrays start at 0: Free Pascal 3.2 loads a byte index of an array
with a negative lower bound sign-extended.  The byte at yy_ep is a NUL,
which the NUL column of every row turns into yy_nulmk, so the walk needs
no test for the end of the data.

yy_scan takes most tokens: it is a function of its own that calls
nothing on its path (Free Pascal keeps the variables of such a function
in registers, and those of yylex, which has nested routines and the
actions, in memory), and it sets yytext in two 8-byte words for a token
of at most 16 characters.  The record after each character is kept
(yy_record, or yy_pwalk on the packed tables) only when the rule search
needs it: a state whose first rule has trailing context or that is a
start state, and reject.  unput keeps it first when it is still to be
made, as it changes the text that the token was matched on.

yy_fill reads through the text file's own read routine, pointed at the
buffer for one call, so that a read is one system call for as much as
the buffer has room for; what the file has buffered already (after a
read of the program's own) is taken first.
