#pragma once
// The controls of the employee file, as data: which box stands on which tab page or frame,
// in which column, under which caption (rows stand in table order). The window builds its
// boxes from this table through the form builder;
// the logic (clsEmployeeFile) knows the same boxes by their indexes.

#include <span>

namespace EmployeeFilePage {
// The ten tabs are pages 0..9; the inner strips and frames follow.
enum Page : int {
    Identification = 0, OtherDetails, Employment, WageAndTax, Contacts, Dependents, Leaves, SpecialSkills, Offenses,
    Photo,
    Dates1 = 10, Dates2, BasicRate, Lecture, Laboratory, Numbers, Address, ContactNumbers, DependentInfo, LeaveLedger,
    SkillInfo, OffenseInfo,
};
} // namespace EmployeeFilePage

enum class FileControlKind {
    Text,        // txtFileValue(index)
    Date,        // dtpFileValue(index)
    Check,       // chkFileValue(index), caption beside it
    Code,        // txtFileValue(index) with cmdShowList(index) and lblDescription(index)
    Rate,        // txtFileValue(index) with cmdCompute(index)
    Used,        // a locked box after an arrow label "-->" (the leave days used)
};

struct FileControl {
    FileControlKind kind;
    int index;
    int page;
    int row;
    int column;           // 0 or 1: two columns of caption and box per page
    const char* caption;  // nullptr: no caption label
    int flags = 0;
};

namespace FileControlFlag {
constexpr int Lookup = 1;       // a Text box with a lookup button beside it (no description)
constexpr int MultiLine = 2;    // the description (Code) or the box (Text) shows several lines
constexpr int Locked = 4;
constexpr int Narrow = 8;       // a short box (codes, numbers)
constexpr int PairRight = 16;   // shares the row with the box before it (after a short caption)
} // namespace FileControlFlag

std::span<const FileControl> EmployeeFileControls();
