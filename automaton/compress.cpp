// Transition-table compression: for each state, in the order the subset
// construction completed them, the choice of a default state among the
// states compressed before it and the first-fit packing of its remaining
// moves into the move space.
#include <algorithm>
#include <vector>

#include "automaton/automaton.h"

namespace {

// Marks a candidate that cannot serve as a default.
constexpr uint16_t UNUSABLE = 65535;

// curtarget: no move on the code.
constexpr int32_t NOMOVE = -2;

} // namespace

// One candidate of cur: rates it and keeps the best so far.
void packer::consider(int cur, int s, int n, uint16_t &best, int32_t &chosen) {
    uint16_t r = ratedefault(cur, s, best, n);
    if (d.debug) d.trace("\t%d rates %u\n", s, unsigned(r));
    if (r < best) {
        best = r;
        chosen = s;
    }
}

// The number of entries cur would still need of its own with s as default:
// A slots of s that cur lacks, B codes both have with different targets, and
// C moves of cur that s lacks. Gives up as soon as A + B exceeds best.
uint16_t packer::ratedefault(int cur, int s, uint16_t best, int n) {
    const DfaState &c = a.states[cur], &x = a.states[s];
    if (s == cur || x.lastch >= 2 * c.lastch || x.deflt != -1) return UNUSABLE;
    uint16_t lack = 0, differ = 0, rest = uint16_t(n);
    for (int32_t i = x.firstmove; i != -1; i = m.at(uint32_t(i)).link) {
        const MoveEntry &e = m.at(uint32_t(i));
        int32_t t = curtarget[i - x.base];
        if (t == NOMOVE) {
            lack++;
        } else {
            rest--;
            if (t != e.target) differ++;
        }
        if (uint16_t(lack + differ) > best) return UNUSABLE;
    }
    return uint16_t(lack + differ + rest);
}

// Edits the list so that it holds only what differs from def: explicit
// no-transition moves for def's codes that the row lacks (in front,
// ascending), then the row's moves that def does not already make, in their
// old order.
void packer::usedefault(int def) {
    const DfaState &x = a.states[def];
    DfaMove *side = nullptr, *sidetail = nullptr;
    for (int32_t i = x.firstmove; i != -1; i = m.at(uint32_t(i)).link) {
        const MoveEntry &e = m.at(uint32_t(i));
        int c = i - x.base;
        DfaMove *p = pred[c];
        if (!p) {
            DfaMove &mv = list[c];
            mv.target = -1;
            mv.ch = uint16_t(c);
            mv.next = side;
            side = &mv;
            if (!sidetail) sidetail = &mv;
        } else if (p->next->target == e.target) {
            DfaMove *mv = p->next;
            p->next = mv->next;
            if (mv->next) pred[mv->next->ch] = p;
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
    for (DfaMove *prev = &head, *mv = head.next; mv; prev = mv, mv = mv->next, n++) {
        pred[mv->ch] = prev;
        curtarget[mv->ch] = mv->target;
    }
    d.trace("State %d, default:\n", cur);
    uint16_t best = UNUSABLE;
    int32_t chosen = -1;
    if (d.debug) {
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
    d.trace("\t%d chosen\n", int(chosen));
    return chosen;
}

// The lowest base at which every move of the list falls into a free slot.
int32_t packer::findbase() {
    if (!head.next) return -1;
    int lowest = 255;
    for (DfaMove *mv = head.next; mv; mv = mv->next)
        lowest = mv->ch < lowest ? mv->ch : lowest;
    int32_t limit = lim.movelimit;
    for (int32_t b = lowfree > lowest ? lowfree - lowest : 0;; b++) {
        // Growing never changes the choice: below limit - 256 every slot
        // of a row lies inside the space.
        while (b >= limit - 256) {
            if (!grow()) d.fatal("Out of dfa move space: increase %%p from %d", lim.movelimit);
            limit = lim.movelimit;
        }
        bool fits = true;
        for (DfaMove *mv = head.next; mv && fits; mv = mv->next) {
            int32_t i = b + mv->ch;
            fits = i < limit && m.at(uint32_t(i)).owner == -1;
        }
        if (fits) return b;
    }
}

// Grows the move space, when %p was not given, by the next block of
// entries; false when it cannot.
bool packer::grow() {
    if (lim.movefixed || lim.movelimit >= TABLE_COUNT_MAX) return false;
    uint32_t size = (lim.movelimit / MOVE_BLOCK + 1) * uint32_t(MOVE_BLOCK);
    lim.movelimit = uint16_t(size < TABLE_COUNT_MAX ? size : TABLE_COUNT_MAX);
    m.reserve(lim.movelimit, l);
    return true;
}

// Each move block is charged as this many bytes, whatever it really holds.
static const uint16_t MOVE_BLOCK_BYTES = 16384;

void movespace::reserve(uint16_t entries, ledger &l) {
    unsigned need = (unsigned(entries) + MOVE_BLOCK - 1) / MOVE_BLOCK;
    for (unsigned i = 0; i < need; i++) {
        if (blocks[i]) continue;
        auto *b = static_cast<MoveEntry *>(
            l.block(MOVE_BLOCK * sizeof(MoveEntry), MOVE_BLOCK_BYTES, 1, "dfa moves (%p)"));
        for (int k = 0; k < MOVE_BLOCK; k++)
            b[k].target = b[k].owner = b[k].link = -1;
        blocks[i] = b;
    }
}

// Places the state's row at base b and chains its slots upward.
void packer::placerow(int state, int32_t b) {
    d.trace("Setbase: state %d\n", state);
    DfaState &st = a.states[state];
    st.base = b;
    st.firstmove = -1;
    if (st.deflt == -1) {
        auto at = std::lower_bound(candidates.begin(), candidates.end(), state);
        candidates.insert(at, state);
    }
    if (b == -1) {
        d.trace("\tno base\n");
        return;
    }
    int32_t high = b;
    for (DfaMove *mv = head.next; mv; mv = mv->next) {
        int32_t i = b + mv->ch;
        MoveEntry &e = m.at(uint32_t(i));
        e.target = mv->target;
        e.owner = state;
        e.link = -1;
        high = i > high ? i : high;
        d.trace("\t%c nets %d\n", mv->ch, int(i));
    }
    if (high > m.nxtmax) m.nxtmax = high;
    int32_t *prev = &st.firstmove;
    for (int32_t i = b; i <= high; i++)
        if (m.at(uint32_t(i)).owner == state) {
            *prev = i;
            prev = &m.at(uint32_t(i)).link;
        }
    while (lowfree < lim.movelimit && m.at(uint32_t(lowfree)).owner != -1)
        lowfree++;
}

void packer::place(int s, const std::vector<RowMove> &moves) {
    head.next = nullptr;
    DfaMove *tail = &head;
    for (const RowMove &r : moves) {
        DfaMove &mv = list[r.ch];
        mv.target = r.target;
        mv.ch = r.ch;
        mv.next = nullptr;
        tail->next = &mv;
        tail = &mv;
    }
    DfaState &st = a.states[s];
    st.deflt = choosedefault(s);
    placerow(s, findbase());
    if (placed.size() <= size_t(s)) placed.resize(size_t(s) + 1, 0);
    placed[size_t(s)] = 1;
}

// The construction's notes up to the completion of state at.
static void tell(const dfa &a, diag &d, size_t &next, int at) {
    for (; next < a.notes.size() && a.notes[next].at <= at; next++) {
        const DfaNote &n = a.notes[next];
        if (n.line < 0) {
            // A trace names characters as they are, the NUL included.
            for (size_t i = 0, z; i <= n.text.size(); i = z + 1) {
                z = std::min(n.text.find('\0', i), n.text.size());
                d.trace("%s", n.text.substr(i, z - i).c_str());
                if (z < n.text.size()) d.trace("%c", 0);
            }
        } else
            d.messageat(n.text, n.line, "?can't determine look ahead");
    }
}

void compress(dfa &a, movespace &m, TableLimits &lim, diag &d, ledger &l) {
    m.reserve(lim.movelimit, l);
    packer p(a, m, lim, d, l);
    size_t next = 0;
    for (size_t i = 0; i < a.order.size(); i++) {
        tell(a, d, next, int(i));
        int s = a.order[i];
        p.place(s, a.moves[size_t(s)]);
    }
    tell(a, d, next, int(a.order.size()));
    if (!a.failure.empty()) d.fatal("%s", a.failure.c_str());
}
