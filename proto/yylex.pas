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
  yy_cells = array[0..$3FFFFFFF] of word;
  yy_rows = array[0..$1FFFFFFF] of longint;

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
  yy_scap: longint = 0;         (* entries in yy_sbuf *)
  yy_lengmax: longint = $7FFFFFFF; (* longest token; a longer one stops the scanner *)
  yy_expandmax: longint = 4096; (* most states whose rows are expanded *)
  (* The transitions in rows of 256 by input byte, when there are at most
     yy_expandmax states: each cell is filled from the packed tables the
     first time it is used (-1: not yet), so the scanner starts at once
     and keeps only the rows that its input visits in the cache. *)
  yy_row: ^yy_rows = nil;

var
  yytext: string;               (* the token, or its first 255 characters *)
  (* The input buffer holds the data read and not yet given up; its
     positions: yy_tp (start of the token's text, earlier after yymore)
     <= yy_bp (where the automaton started) <= yy_cp (next character)
     <= yy_ep (end of the data).  Position 0 keeps the character before
     the kept text, so that a token can tell whether it begins a line. *)
  yy_buf: ^yy_chars;
  yy_size, yy_tp, yy_bp, yy_cp, yy_ep: longint;
  yy_sbuf: ^yy_cells;           (* state after each character of the token *)
  yy_map: array[0..255] of byte; (* internal code of each input byte *)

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

procedure yy_setup;
var
  c: integer;
begin
  if yyin = nil then
    yyin := addr(system.input);
  if yyout = nil then
    yyout := addr(system.output);
  yy_size := 16384;
  getmem(yy_buf, yy_size);
  if yy_endst <= yy_expandmax then
  begin
    getmem(yy_row, longint(yy_endst) * 256 * sizeof(longint));
    fillchar(yy_row^, longint(yy_endst) * 256 * sizeof(longint), $FF)
  end;
  yy_buf^[0] := #10;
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

(* Sets yytext from the yyleng characters at yy_tp (at most 255). *)
procedure yy_settext;
var
  n, i: longint;
begin
  n := yyleng;
  if n > 255 then
    n := 255;
  yytext[0] := chr(n);
  if n > 16 then
    move(yy_buf^[yy_tp], yytext[1], n)
  else
    for i := 1 to n do
      yytext[i] := yy_buf^[yy_tp + i - 1]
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
  reallocmem(yy_buf, yy_size)
end;

(* Moves the kept text (from the character before yy_tp) to the front,
   grows the buffer when it is nearly full, and takes what the text file
   yyin holds in its own buffer (eof reads into that buffer when it is
   empty, waiting as read would).  Returns the number of characters
   read; 0 at the end of the input, which holds until yylex is called. *)
function yy_fill: longint;
var
  keep, n: longint;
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
  if not eof(yyin^) then
    with TextRec(yyin^) do
    begin
      n := BufEnd - BufPos;
      if n > yy_size - yy_ep then
        n := yy_size - yy_ep;
      move(BufPtr^[BufPos], yy_buf^[yy_ep], n);
      inc(BufPos, n)
    end;
  if n = 0 then
    yy_eof := true;
{$IFDEF YY_TRACE}
  if n > 0 then
    writeln(stderr, 'lex: refill: ', n, ' bytes read')
  else
    writeln(stderr, 'lex: refill: the end of the data');
{$ENDIF}
  inc(yy_ep, n);
  yy_fill := n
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
    inc(yy_ep, d)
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

(* Walks the expanded rows from state s over the data from yy_bp + k,
   counting the characters in k and the newlines in nl and keeping the
   state after each in yy_sbuf (which has room up to the end of the
   data).  Returns -1 at a cell not yet filled, -2 at one without a
   transition (s is the state there), or 0 at the end of the data.  It
   calls nothing, so that its variables stay in registers. *)
function yy_run(var s, k, nl: longint): longint;
var
  b: ^yy_chars;
  r: ^yy_rows;
  sb: ^yy_cells;
  q, e, st, t, c, kk, n: sizeint;
begin
  b := yy_buf;
  r := yy_row;
  sb := yy_sbuf;
  st := s;
  kk := k;
  n := nl;
  q := yy_bp + kk;
  e := yy_ep;
  t := 0;
  while q < e do
  begin
    c := ord(b^[q]);
    t := r^[st * 256 + c];
    if t < 0 then
      break;
    if c = 10 then
      inc(n);
    st := t;
    inc(q);
    inc(kk);
    sb^[kk] := st
  end;
  if t > 0 then
    t := 0;
  s := st;
  k := kk;
  nl := n;
  yy_run := t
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
  yy_s, yy_t, yy_st, yy_v, yy_i, yy_ie: longint;
  yy_rule: integer;
  yy_k, yy_j, yy_nl, yy_kw, yy_nlw: longint;
  yy_c: byte;
  yy_lk: longint;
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

(* ==== Begin section 2: code at the head of the rules ==== *)
@end of piece 2, section 2 follows@
(* ==== End section 2 ==== *)

begin
  yylex := 0;
  if not yy_ready then
    yy_setup;
  yy_eof := false;
  while true do
  begin
    (* After yymore the token goes on from the last one's start, unless
       unput gave back all of that token and more. *)
    if not yy_more or (yy_tp > yy_cp) then
      yy_tp := yy_cp;
    yy_more := false;
    yy_bp := yy_cp;

    (* yy_begin holds the start state of each start condition for a
       token inside a line and, next to it, for one at a line start.
       Walk the automaton as far as it goes, keeping the state after each
       character in yy_sbuf. *)
    if yy_buf^[yy_bp - 1] = #10 then
      yy_s := yy_begin[yy_start + 1]
    else
      yy_s := yy_begin[yy_start];
    yy_k := 0;
    yy_nlw := 0;
    while true do
    begin
      if (yy_bp + yy_k = yy_ep) and (yy_fill = 0) then
        break;
      if yy_ep - yy_bp >= yy_scap then
      begin
        (* At most 2^30 entries, which the buffer never exceeds. *)
        if yy_k >= $1FFFFFE0 then
          yy_scap := $40000000
        else
          yy_scap := yy_k * 2 + 64;
        yy_scap := (yy_ep - yy_bp) * 2 + 64;
        reallocmem(yy_sbuf, yy_scap * sizeof(word))
      end;
      if yy_row <> nil then
      begin
        yy_t := yy_run(yy_s, yy_k, yy_nlw);
        if yy_t = -1 then
        begin
          (* A cell used for the first time. *)
          yy_c := ord(yy_buf^[yy_bp + yy_k]);
          yy_t := yy_step(yy_s, yy_map[yy_c]);
          if yy_t = yy_endst then
            yy_t := -2;
          yy_row^[yy_s * 256 + yy_c] := yy_t;
          continue
        end;
        if yy_t = -2 then
          break
      end
      else
      begin
        yy_c := ord(yy_buf^[yy_bp + yy_k]);
        yy_t := yy_step(yy_s, yy_map[yy_c]);
        if yy_t = yy_endst then
          break;
        if yy_c = 10 then
          inc(yy_nlw);
        yy_s := yy_t;
        inc(yy_k);
        yy_sbuf^[yy_k] := yy_s
      end
    end;
    yy_kw := yy_k;
{$IFDEF YY_EOFRULES}
    yy_rule := 0;
{$ENDIF}
    if (yy_k = 0) and (yy_bp = yy_ep) then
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
       with the next of them, then with shorter matches. *)
    inc(yy_k);
    yy_i := 0;
    yy_ie := 0;
    yy_nl := 0;
    repeat
      yy_rej := false;
{$IFDEF YY_EOFRULES}
      if yy_rule > -2 then
      begin
{$ENDIF}
      dec(yylineno, yy_nl);
      while (yy_i >= yy_ie) and (yy_k > 1) do
      begin
        dec(yy_k);
        yy_st := yy_sbuf^[yy_k];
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
          yy_st := yy_sbuf^[yy_j];
          if yy_look[yy_lk + yy_st shr 3] and (1 shl (yy_st and 7)) <> 0 then
            break;
          dec(yy_j)
        end;
        if yy_j = 0 then
          yy_j := yy_k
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
      yy_settext;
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

This driver walks the packed tables directly and keeps the state after
every character; the C and C++ drivers are the fast ones.
