// Item numbers, packed cells and the layout reader.

#include <memory>
#include <string>

#include "DataTest.h"
#include "data/MergeBoardInfo.h"

namespace {

using data_test::DataTest;

// The type sits in the lowest byte, then index, level and extra, so level 3 adds 3 * 65536 to the
// type's 9.
TEST(MergeItemInfoTest, ItemNumbersKeepEveryByteUnsigned) {
    MergeItemInfo gold(ITEM_GOLD, 0, 3, 0, 0);
    EXPECT_EQ(gold.getNumber(), 9 + 3 * 65536);

    MergeItemInfo slave(ITEM_HOUSE, 2, 7, 253, 0);
    int n = slave.getNumber();
    // Extra 253 is 0xFD in the top byte, which sets the sign bit. The cast compares the bits,
    // since the int itself is negative.
    EXPECT_EQ(static_cast<uint32_t>(n), 0xFD070205u);
    EXPECT_LT(n, 0);
    MergeItemInfo back;
    // Set before init to show that unpacking a number leaves the time already there alone.
    back.time = 40;
    back.init(n);
    EXPECT_EQ(back.type, ITEM_HOUSE);
    EXPECT_EQ(back.index, 2);
    EXPECT_EQ(back.level, 7);
    EXPECT_EQ(back.extra, 253);
    EXPECT_EQ(back.time, 40);  // time is not part of the number

    MergeItemInfo timed = slave;
    timed.time = 40;
    EXPECT_EQ(timed.getNumber(), n);
    // Level 256 needs a ninth bit; it is cut to 0 and must not spill into the extra byte.
    EXPECT_EQ(MergeItemInfo(ITEM_HOUSE, 1, 256, 0, 0).getNumber(), MergeItemInfo(ITEM_HOUSE, 1, 0, 0, 0).getNumber());
}

// Bit 0 means valid and bit 1 means inactive, so a packed 0 is invalid yet active. The region is
// the second byte, the cloud the low four bits of the third and the tag the top byte: 0x05020301
// gives tag 5, cloud 2, region 3.
TEST(MergeCellInfoTest, PackedCellsReadTheirBits) {
    struct Case {
        uint32_t packed;
        bool valid, active;
        int region, cloud, tag;
    };
    for (auto [packed, valid, active, region, cloud, tag] : {
             Case{0x05020301, true, true, 3, 2, 5}, Case{3, true, false, 0, 0, 0},
             Case{0x00210101, true, true, 1, 1, 0},  // bit 21 is ignored
             Case{0, false, true, 0, 0, 0},
             Case{0xFF0FFFFC, false, true, 255, 15, 255},  // bits 2..7 ignored, the tag read without sign
         }) {
        // Starts from values that differ from the expected ones, so a field that init failed to
        // write would show.
        MergeCellInfo cell(true, 9, 9, false, 9);
        cell.init(static_cast<int>(packed));
        EXPECT_EQ(cell.valid, valid) << std::hex << packed;
        EXPECT_EQ(cell.active, active) << std::hex << packed;
        EXPECT_EQ(cell.region, region) << std::hex << packed;
        EXPECT_EQ(cell.cloudVariant, cloud) << std::hex << packed;
        EXPECT_EQ(cell.cellTag, tag) << std::hex << packed;
    }
}

TEST(MergeBoardInfoTest, LayoutsAreClampedAndCutToTheirSize) {
    auto info = std::make_unique<MergeBoardInfo>();
    // Two rows by three columns, with an extra column that lies outside "cols" and an item whose extra
    // byte makes its number negative.
    info->initWithText(R"({"rows":2,"cols":3,"other":true,
        "map":[[1,3,0,1],[257,1,513,1]],
        "layout":[[589833,0,-49872379,9],[0,0,0,9]]})");
    EXPECT_EQ(info->rows, 2);
    EXPECT_EQ(info->cols, 3);
    EXPECT_TRUE(info->cellInfos[0][0].valid);
    // The packed 3 has both low bits set: valid, but inactive.
    EXPECT_FALSE(info->cellInfos[0][1].active);
    EXPECT_FALSE(info->cellInfos[0][2].valid);
    // 257 is 256 + 1, region 1 and valid; 513 is 2 * 256 + 1, region 2.
    EXPECT_EQ(info->cellInfos[1][0].region, 1);
    EXPECT_EQ(info->cellInfos[1][2].region, 2);
    // 589833 is 9 * 65536 + 9, so type and level are both 9.
    EXPECT_EQ(info->itemInfos[0][0].type, ITEM_GOLD);
    EXPECT_EQ(info->itemInfos[0][0].level, 9);
    // -49872379 is 0xFD070205 read as a signed int: type 5, index 2, level 7, extra 253.
    EXPECT_EQ(info->itemInfos[0][2].type, ITEM_HOUSE);
    EXPECT_EQ(info->itemInfos[0][2].extra, 253);
    // Beyond cols: not valid, still active, no item, whatever the file holds.
    EXPECT_FALSE(info->cellInfos[0][3].valid);
    EXPECT_TRUE(info->cellInfos[0][3].active);
    EXPECT_EQ(info->itemInfos[0][3].type, ITEM_NONE);

    // A bigger layout read over it: every entry is rewritten.
    std::string grid = "[";
    // Builds 100 rows of 50 ones, beyond both limits of 80 rows and 40 columns. One grid serves
    // twice: as a cell, 1 is valid and active; as an item, it is an animal.
    for (int r = 0; r < 100; ++r) {
        grid += r ? ",[" : "[";
        for (int c = 0; c < 50; ++c)
            grid += c ? ",1" : "1";
        grid += "]";
    }
    grid += "]";
    info->initWithText(R"({"rows":100,"cols":50,"map":)" + grid + R"(,"layout":)" + grid + "}");
    EXPECT_EQ(info->rows, 80);
    EXPECT_EQ(info->cols, 40);
    EXPECT_TRUE(info->cellInfos[79][39].valid);
    // This entry held the house with extra 253 a moment ago, so both checks fail if anything of
    // the old item survives.
    EXPECT_EQ(info->itemInfos[0][2].type, ITEM_ANIMAL);
    EXPECT_EQ(info->itemInfos[0][2].extra, 0);

    // A negative row count becomes 0, and the cells of the previous layout must still be wiped.
    info->initWithText(R"({"rows":-1,"cols":5,"map":[],"layout":[]})");
    EXPECT_EQ(info->rows, 0);
    EXPECT_FALSE(info->cellInfos[0][0].valid);
    EXPECT_EQ(info->itemInfos[0][0].type, ITEM_NONE);

    // Rows without columns hold no cell, and need no grids.
    info->initWithText(R"({"rows":5,"cols":0})");
    EXPECT_EQ(info->rows, 5);
    EXPECT_EQ(info->cols, 0);
    EXPECT_FALSE(info->cellInfos[0][0].valid);
}

TEST(MergeBoardInfoTest, ABrokenLayoutReadsAsAnEmptyBoard) {
    auto info = std::make_unique<MergeBoardInfo>();
    for (const char* text : {
             "", "not json", "[1,2]", R"({"rows":"2","cols":1,"map":[[1],[1]],"layout":[[1],[1]]})",
             R"({"rows":2.5,"cols":1,"map":[[1],[1]],"layout":[[1],[1]]})",
             R"({"rows":2,"cols":1,"map":[[1]],"layout":[[1],[1]]})",            // a row short
             R"({"rows":2,"cols":2,"map":[[1,1],[1]],"layout":[[1,1],[1,1]]})",  // a column short
             R"({"rows":1,"cols":1,"map":[[1]]})",                               // no layout
             R"({"rows":1,"cols":1,"map":[["1"]],"layout":[[1]]})",              // not an integer
             R"({"rows":1,"cols":1,"map":[[1]],"layout":[[4294967296]]})",       // beyond 32 bits
         }) {
        // Loads a good one-cell board before each broken text, so the zeros below prove a reset
        // and not merely an object that was never filled.
        info->initWithText(R"({"rows":1,"cols":1,"map":[[1]],"layout":[[9]]})");
        ASSERT_TRUE(info->cellInfos[0][0].valid);
        info->initWithText(text);
        // A failure anywhere rejects the whole layout: both sizes go to 0, and rows read before
        // the bad one are not kept.
        EXPECT_EQ(info->rows, 0) << text;
        EXPECT_EQ(info->cols, 0) << text;
        EXPECT_FALSE(info->cellInfos[0][0].valid) << text;
        EXPECT_EQ(info->itemInfos[0][0].type, ITEM_NONE) << text;
    }
}

TEST_F(DataTest, LayoutFilesAreReadThroughTheAssetSearch) {
    engine::FileUtils::writeFileAtomically((dir / "layout.txt").string(),
                                           R"({"rows":1,"cols":2,"map":[[1,1]],"layout":[[0,65545]]})");
    auto info = std::make_unique<MergeBoardInfo>();
    info->init("layout.txt");
    EXPECT_EQ(info->cols, 2);
    // 65545 is 65536 + 9: gold of level 1.
    EXPECT_EQ(info->itemInfos[0][1].type, ITEM_GOLD);
    // A file that can't be found also clears the board that was loaded just before.
    info->init("merge/map/missing.txt");
    EXPECT_EQ(info->rows, 0);
}

}  // namespace
