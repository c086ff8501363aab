// Transition-table compression: the choice of a default state for each new
// state and the first-fit packing of its remaining moves into the move space.
// Called by the subset construction once per state, when its moves are known.
#include <algorithm>
#include <vector>

#include "driver/driver.h"
#include "generator/generator.h"

namespace {

// Marks a candidate that cannot serve as a default.
constexpr uint16_t UNUSABLE = 65535;

// pred[c]: the list element before cur's move on c (the list head for the
// first move), or none when cur has no move on c. Lets a move be unlinked
// without a search.
DfaMove *pred[256];

// cur's target on each code while it is rated: -1 an explicit absence (not
// met before usedefault), NOMOVE when cur has no move on the code.
constexpr int32_t NOMOVE = -2;
int32_t curtarget[256];

// Every slot below this one is owned: a row whose lowest code is c cannot
// start below lowfree - c, so the first-fit search may begin there.
int32_t lowfree;

// The states that have been placed without a default, ascending. A state
// that has a default rates as unusable, so without tracing only these need
// rating; the order, and so every rating and the choice, stays the same.
// Entries left by an earlier construction in the same process are filtered
// out where the list is used.
std::vector<int> candidates;

void addcandidate(int state) {
    auto at = std::lower_bound(candidates.begin(), candidates.end(), state);
    if (at == candidates.end() || *at != state) candidates.insert(at, state);
}

uint16_t ratedefault(int cur, int s, uint16_t best, int n);

// One candidate of cur: rates it and keeps the best so far.
void consider(int cur, int s, int n, uint16_t &best, int32_t &chosen) {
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
uint16_t ratedefault(int cur, int s, uint16_t best, int n) {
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

// Edits cur's list so that it holds only what differs from def: explicit
// no-transition moves for def's codes that cur lacks (in front, ascending),
// then cur's moves that def does not already make, in their old order.
void usedefault(int def, DfaMove *head) {
    const DfaState &d = dfaspace[def];
    DfaMove *side = nullptr, *sidetail = nullptr;
    for (int32_t i = d.firstmove; i != -1; i = moveat(uint32_t(i)).link) {
        const MoveEntry &e = moveat(uint32_t(i));
        int c = i - d.base;
        DfaMove *p = pred[c];
        if (!p) {
            DfaMove &m = dfamoves[c];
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
        sidetail->next = head->next;
        head->next = side;
    }
}

} // namespace

// Chooses cur's default among the complete states: the best rating wins,
// ties go to the lower state, and a default is only taken when it spares at
// least a tenth of cur's moves. Complete states are the only candidates, so
// the choice depends on the order in which states are completed.
int32_t choosedefault(int cur, DfaMove *head) {
    if (!head->next) return -1;
    // Cleared in full: a stale entry would point into an earlier state's list.
    for (int c = 0; c < 256; c++) {
        pred[c] = nullptr;
        curtarget[c] = NOMOVE;
    }
    int n = 0;
    for (DfaMove *prev = head, *m = head->next; m; prev = m, m = m->next, n++) {
        pred[m->ch] = prev;
        curtarget[m->ch] = m->target;
    }
    trace("State %d, default:\n", cur);
    uint16_t best = UNUSABLE;
    int32_t chosen = -1;
    if (opts.debug) {
        // The trace names every complete state.
        for (int s = 0; s < dfanext; s++)
            if (dfaspace[s].mark == 2) consider(cur, s, n, best, chosen);
    } else {
        for (int s : candidates)
            if (s < dfanext && dfaspace[s].mark == 2 && dfaspace[s].deflt == -1)
                consider(cur, s, n, best, chosen);
    }
    // Signed 16-bit in the original arithmetic; the values here stay far
    // inside that range, and a rating above n makes the left side negative.
    if (best == UNUSABLE || int16_t(10 * (n - int(best))) < n) return -1;
    usedefault(chosen, head);
    trace("\t%d chosen\n", int(chosen));
    return chosen;
}

// The lowest base at which every move of the list falls into a free slot.
int32_t findbase(DfaMove *head) {
    if (!head->next) return -1;
    int lowest = 255;
    for (DfaMove *m = head->next; m; m = m->next)
        lowest = m->ch < lowest ? m->ch : lowest;
    // A move space in which no slot is owned yet (a fresh one) starts afresh.
    if (nxtmax == 0 && moveat(0).owner == -1) lowfree = 0;
    int32_t limit = limits.movelimit;
    for (int32_t b = lowfree > lowest ? lowfree - lowest : 0;; b++) {
        // Growing never changes the choice: below limit - 256 every slot
        // of a row lies inside the space.
        while (b >= limit - 256) {
            if (!movegrow()) fatal("Out of dfa move space: increase %%p from %d", limits.movelimit);
            limit = limits.movelimit;
        }
        bool fits = true;
        for (DfaMove *m = head->next; m && fits; m = m->next) {
            int32_t i = b + m->ch;
            fits = i < limit && moveat(uint32_t(i)).owner == -1;
        }
        if (fits) return b;
    }
}

// Places the state's row at base b and chains its slots upward.
void placerow(int state, int32_t b, DfaMove *head) {
    trace("Setbase: state %d\n", state);
    DfaState &d = dfaspace[state];
    d.base = b;
    d.firstmove = -1;
    if (d.deflt == -1) addcandidate(state);
    if (b == -1) {
        trace("\tno base\n");
        return;
    }
    int32_t high = b;
    for (DfaMove *m = head->next; m; m = m->next) {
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
