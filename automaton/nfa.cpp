// STUB: replaced by the automaton work (NFA).
#include "automaton/automaton.h"
#include <cstdlib>
#define STUB { abort(); }
NfaNode *nfaspace;
uint16_t nfanext = 1;
uint16_t nodealloc(uint16_t) STUB
uint16_t newnode(int, uint16_t, uint16_t) STUB
NfaFragment *newfrag(int32_t, int32_t) STUB
void freefrag(NfaFragment *) STUB
NfaFragment *emptyfrag() STUB
NfaFragment *alternate(NfaFragment *, NfaFragment *) STUB
NfaFragment *concat(NfaFragment *, NfaFragment *) STUB
NfaFragment *closure(NfaFragment *) STUB
NfaFragment *plusfrag(NfaFragment *) STUB
NfaFragment *optfrag(NfaFragment *) STUB
NfaFragment *repeat(NfaFragment *, uint8_t, uint8_t) STUB
void markrange(uint16_t) STUB
NfaFragment *copyfrag(NfaFragment *) STUB
void marktrail(uint16_t) STUB
NfaFragment *strfrag(const unsigned char *, int) STUB
NfaFragment *cclfrag(int) STUB
NfaFragment *trailfrag(NfaFragment *) STUB
NfaFragment *eolfrag() STUB
