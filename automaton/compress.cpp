// Transition-table compression: for each state, in the order the subset
// construction completed them, the choice of a default state among the
// states compressed before it and the first-fit packing of its remaining
// moves into the move space.
#include <algorithm>
#include <vector>

#include "automaton/automaton.h"
#include "driver/driver.h"

namespace {

// Marks a candidate that cannot serve as a default.
constexpr uint16_t UNUSABLE = 65535;

// curtarget: no move on the code.
constexpr int32_t NOMOVE = -2;

} // namespace

// One candidate of cur: rates it and keeps the best so far.
void packer::consider(int cur, int s, int n, uint16_t &best, int32_t &chosen) {
    uint16_t r = ratedefault(cur, s, best, n);
    if (opts.debug) trace("\t%d rates %u\n", s, unsigned(r));
    if (r < best) {
        best = r;
        chosen = s;
    }
}

// The number of entries cur would still need of its own with s as default:
// A slots of s that cur lacks, B codes both have with different targets, and
// C moves of cur that s lacks. Gives up as soon as A + B exceeds best.
uint16_t packer::ratedefault(int cur, int s, uint16_t best, int n) {
    const DfaState &c = dfaspace[cur], &d = dfaspace[s];
    if (s == cur || d.lastch >= 2 * c.lastch || d.deflt != -1) return UNUSABLE;
    uint16_t a = 0, b = 0, rest = uint16_t(n);
    for (int32_t i = d.firstmove; i != -1; i = moveat(uint32_t(i)).link) {
        const MoveEntry &e = moveat(uint32_t(i));
        int32_t t = curtarget[i - d.base];
        if (t == NOMOVE) {
            a++;
        } else {
            rest--;
            if (t != e.target) b++;
        }
        if (uint16_t(a + b) > best) return UNUSABLE;
    }
    return uint16_t(a + b + rest);
}

// Edits the list so that it holds only what differs from def: explicit
// no-transition moves for def's codes that the row lacks (in front,
// ascending), then the row's moves that def does not already make, in their
// old order.
void packer::usedefault(int def) {
    const DfaState &d = dfaspace[def];
    DfaMove *side = nullptr, *sidetail = nullptr;
    for (int32_t i = d.firstmove; i != -1; i = moveat(uint32_t(i)).link) {
        const MoveEntry &e = moveat(uint32_t(i));
        int c = i - d.base;
        DfaMove *p = pred[c];
        if (!p) {
            DfaMove &m = list[c];
            m.target = -1;
            m.ch = uint16_t(c);
            m.next = side;
            side = &m;
            if (!sidetail) sidetail = &m;
        } else if (p->next->target == e.target) {
            DfaMove *m = p->next;
            p->next = m->next;
            if (m->next) pred[m->next->ch] = p;
        }
    }
    if (side) {
        sidetail->next = head.next;
        head.next = side;
    }
}

// Chooses cur's default among the states placed before it: the best rating
// wins, ties go to the lower state, and a default is only taken when it
// spares at least a tenth of cur's moves.
int32_t packer::choosedefault(int cur) {
    if (!head.next) return -1;
    // Cleared in full: a stale entry would point into an earlier state's list.
    for (int c = 0; c < 256; c++) {
        pred[c] = nullptr;
        curtarget[c] = NOMOVE;
    }
    int n = 0;
    for (DfaMove *prev = &head, *m = head.next; m; prev = m, m = m->next, n++) {
        pred[m->ch] = prev;
        curtarget[m->ch] = m->target;
    }
    trace("State %d, default:\n", cur);
    uint16_t best = UNUSABLE;
    int32_t chosen = -1;
    if (opts.debug) {
        // The trace names every state placed so far.
        for (size_t s = 0; s < placed.size(); s++)
            if (placed[s]) consider(cur, int(s), n, best, chosen);
    } else {
        for (int s : candidates)
            consider(cur, s, n, best, chosen);
    }
    // Signed 16-bit in the original arithmetic; the values here stay far
    // inside that range, and a rating above n makes the left side negative.
    if (best == UNUSABLE || int16_t(10 * (n - int(best))) < n) return -1;
    usedefault(chosen);
    trace("\t%d chosen\n", int(chosen));
    return chosen;
}

// The lowest base at which every move of the list falls into a free slot.
int32_t packer::findbase() {
    if (!head.next) return -1;
    int lowest = 255;
    for (DfaMove *m = head.next; m; m = m->next)
        lowest = m->ch < lowest ? m->ch : lowest;
    int32_t limit = limits.movelimit;
    for (int32_t b = lowfree > lowest ? lowfree - lowest : 0;; b++) {
        // Growing never changes the choice: below limit - 256 every slot
        // of a row lies inside the space.
        while (b >= limit - 256) {
            if (!movegrow()) fatal("Out of dfa move space: increase %%p from %d", limits.movelimit);
            limit = limits.movelimit;
        }
        bool fits = true;
        for (DfaMove *m = head.next; m && fits; m = m->next) {
            int32_t i = b + m->ch;
            fits = i < limit && moveat(uint32_t(i)).owner == -1;
        }
        if (fits) return b;
    }
}

// Places the state's row at base b and chains its slots upward.
void packer::placerow(int state, int32_t b) {
    trace("Setbase: state %d\n", state);
    DfaState &d = dfaspace[state];
    d.base = b;
    d.firstmove = -1;
    if (d.deflt == -1) {
        auto at = std::lower_bound(candidates.begin(), candidates.end(), state);
        candidates.insert(at, state);
    }
    if (b == -1) {
        trace("\tno base\n");
        return;
    }
    int32_t high = b;
    for (DfaMove *m = head.next; m; m = m->next) {
        int32_t i = b + m->ch;
        MoveEntry &e = moveat(uint32_t(i));
        e.target = m->target;
        e.owner = state;
        e.link = -1;
        high = i > high ? i : high;
        trace("\t%c nets %d\n", m->ch, int(i));
    }
    if (high > nxtmax) nxtmax = high;
    int32_t *prev = &d.firstmove;
    for (int32_t i = b; i <= high; i++)
        if (moveat(uint32_t(i)).owner == state) {
            *prev = i;
            prev = &moveat(uint32_t(i)).link;
        }
    while (lowfree < limits.movelimit && moveat(uint32_t(lowfree)).owner != -1)
        lowfree++;
}

void packer::place(int s, const std::vector<RowMove> &moves) {
    head.next = nullptr;
    DfaMove *tail = &head;
    for (const RowMove &r : moves) {
        DfaMove &m = list[r.ch];
        m.target = r.target;
        m.ch = r.ch;
        m.next = nullptr;
        tail->next = &m;
        tail = &m;
    }
    DfaState &d = dfaspace[s];
    d.deflt = choosedefault(s);
    placerow(s, findbase());
    if (placed.size() <= size_t(s)) placed.resize(size_t(s) + 1, 0);
    placed[size_t(s)] = 1;
}

// The construction's notes up to the completion of state at.
static void tell(const dfa &a, size_t &next, int at) {
    for (; next < a.notes.size() && a.notes[next].at <= at; next++) {
        const DfaNote &n = a.notes[next];
        if (n.line < 0) {
            // A trace names characters as they are, the NUL included.
            for (size_t i = 0, z; i <= n.text.size(); i = z + 1) {
                z = std::min(n.text.find('\0', i), n.text.size());
                trace("%s", n.text.substr(i, z - i).c_str());
                if (z < n.text.size()) trace("%c", 0);
            }
        } else
            messageat(n.text.c_str(), n.line, "?can't determine look ahead");
    }
}

void compress(const dfa &a) {
    packer p;
    size_t next = 0;
    for (size_t i = 0; i < a.order.size(); i++) {
        tell(a, next, int(i));
        int s = a.order[i];
        p.place(s, a.moves[size_t(s)]);
    }
    tell(a, next, int(a.order.size()));
    if (!a.failure.empty()) fatal("%s", a.failure.c_str());
}
