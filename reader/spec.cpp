// The specification as read: the value the reader fills and the later
// stages read.
#include "reader/reader.h"

spec readspecvalue;
std::vector<RuleEntry> &ruletab = readspecvalue.rules;
std::vector<StartCondition> &starttab = readspecvalue.conds;
std::vector<CharClass> &classtab = readspecvalue.classes;
int &classcount = readspecvalue.classcount;
uint8_t (&transtab)[256] = readspecvalue.trans;
bool &transgiven = readspecvalue.transgiven;
int &lacount = readspecvalue.lacount;
bool &rulesreached = readspecvalue.rulesreached;

int spec::eoflabel(int cond) const {
    int own = size_t(cond) < eofcond.size() ? eofcond[size_t(cond)] : 0;
    int label = own ? own : eofdefault;
    return label ? label : -1;
}
