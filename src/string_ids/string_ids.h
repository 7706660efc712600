#pragma once

namespace karvela {

// The English ids of the string table's texts that code names; the Dutch text of an id is at id +
// 500 (see i18n/string_table.h). Each id is named here once, and callers use the names. The texts
// of the calculation's own checks and the editor's refusal to overwrite an unread material file sit
// in ids the table had left unused.

// Main window.
inline constexpr int kStringNoResults = 2000;
inline constexpr int kStringNoLoadCase = 2001;
inline constexpr int kStringSave = 2002;
inline constexpr int kStringVisitWebsite = 2003;
inline constexpr int kStringSendEmail = 2004;
inline constexpr int kStringMaterialProperties = 2005;
inline constexpr int kStringMaterialButton = 2006;
inline constexpr int kStringMaximumStress = 2007;
inline constexpr int kStringYoungsModulus = 2008;
inline constexpr int kStringUnits = 2009;
inline constexpr int kStringSiUnits = 2010;
inline constexpr int kStringBeamCrossSection = 2011;
inline constexpr int kStringSelectProfile = 2013;
inline constexpr int kStringSelectCrossSection = 2015;
inline constexpr int kStringEnterIxAndFibre = 2017;
inline constexpr int kStringValueIx = 2018;
inline constexpr int kStringStandardProfileOption = 2019;
inline constexpr int kStringUserDefinedOption = 2020;
inline constexpr int kStringLoadsAndDimensions = 2021;
inline constexpr int kStringLoad1 = 2022;
inline constexpr int kStringLoad2 = 2023;
inline constexpr int kStringLoad3 = 2024;
inline constexpr int kStringAddSecondLoad = 2025;
inline constexpr int kStringSelectLoadCase3 = 2026;
inline constexpr int kStringSelectLoadCase2 = 2027;
inline constexpr int kStringBeamLength = 2029;
inline constexpr int kStringSelectLoadCase1 = 2030;
inline constexpr int kStringResults = 2031;
inline constexpr int kStringAtPositionY = 2032;
inline constexpr int kStringStressAtY = 2033;
inline constexpr int kStringDeflectionAtY = 2034;
inline constexpr int kStringSlopeAtY = 2035;
inline constexpr int kStringMaximum = 2036;
inline constexpr int kStringPosition = 2037;
inline constexpr int kStringLeftSideIsZero = 2038;
inline constexpr int kStringSeeLoadCase = 2039;
inline constexpr int kStringMaximumStressCaption = 2040;
inline constexpr int kStringMaximumSlope = 2041;
inline constexpr int kStringMaximumDeflection = 2042;
inline constexpr int kStringSupportType = 2043;
inline constexpr int kStringAddThirdLoad = 2044;
inline constexpr int kStringCopyToClipboard = 2045;
inline constexpr int kStringShowHelp = 2046;
inline constexpr int kStringExit = 2047;
inline constexpr int kStringShowElasticLine = 2048;
inline constexpr int kStringNeutralAxisDistance = 2049;
inline constexpr int kStringNoHelpFile = 2054;
inline constexpr int kStringErrorLogWritten = 2055;
inline constexpr int kStringErrorLogNotWritten = 2056;
inline constexpr int kStringSelectMaterial = 2057;

// The calculation's own checks.
inline constexpr int kStringErrorAtPosition = 2058;
inline constexpr int kStringLengthNotPositive = 2059;
inline constexpr int kStringResultTooLarge = 2060;
inline constexpr int kStringErrorInLoop1 = 2061;  // loops 2 and 3 follow
inline constexpr int kStringErrorLoadingFunctions = 2064;
inline constexpr int kStringDataCopied = 2065;

// The material editor.
inline constexpr int kStringEditorSiUnits = 2066;
inline constexpr int kStringEditorImperialTooltip = 2067;
inline constexpr int kStringEditorExit = 2068;
inline constexpr int kStringEditorChange = 2069;
inline constexpr int kStringEditorChangeTooltip = 2070;
inline constexpr int kStringEditorRemove = 2071;
inline constexpr int kStringEditorRemoveTooltip = 2072;
inline constexpr int kStringEditorAdd = 2073;
inline constexpr int kStringEditorAddTooltip = 2074;
inline constexpr int kStringEditorOptional = 2075;
inline constexpr int kStringEditorCode = 2076;
inline constexpr int kStringEditorName = 2078;
inline constexpr int kStringEditorModulus = 2079;
inline constexpr int kStringEditorPoisson = 2080;
inline constexpr int kStringEditorStress = 2082;
inline constexpr int kStringEditorAdded = 2094;
inline constexpr int kStringEditorAddNotSaved = 2095;
inline constexpr int kStringEditorAddFailed = 2096;
inline constexpr int kStringEditorChanged = 2097;
inline constexpr int kStringEditorChangeNotSaved = 2098;
inline constexpr int kStringEditorNotChanged = 2099;
inline constexpr int kStringEditorChangeNotFound = 2100;
inline constexpr int kStringEditorRemoved = 2101;
inline constexpr int kStringEditorRemoveNotSaved = 2102;
inline constexpr int kStringEditorRemoveNotFound = 2103;
inline constexpr int kStringEditorPoissonOutOfRange = 2104;
inline constexpr int kStringEditorPrompt = 2105;
inline constexpr int kStringMaterialFileNotRead = 2106;
// The chosen material is no longer in the file: another program changed it since it was loaded.
inline constexpr int kStringMaterialGone = 2107;
// "%1" is the box's text.
inline constexpr int kStringNumberTooLarge = 2108;

// The report.
inline constexpr int kStringReportSupport = 2125;
inline constexpr int kStringReportPropped = 2126;
inline constexpr int kStringReportCantilever = 2127;
inline constexpr int kStringReportFixed = 2128;
inline constexpr int kStringReportSimple = 2129;
inline constexpr int kStringReportCrossSection = 2130;
inline constexpr int kStringReportFixedMomentOfInertia = 2131;
inline constexpr int kStringReportMaximumDeflection = 2132;
inline constexpr int kStringReportAtPosition = 2133;
inline constexpr int kStringReportMaximumRotation = 2134;
inline constexpr int kStringReportMaximumStress = 2135;
inline constexpr int kStringReportDeflectionAtY = 2136;
inline constexpr int kStringReportRotationAtY = 2137;
inline constexpr int kStringReportStressAtY = 2138;
inline constexpr int kStringReportMaterial = 2139;
inline constexpr int kStringReportNotFromList = 2140;
inline constexpr int kStringReportYoungsModulus = 2141;
inline constexpr int kStringReportLoad = 2142;

// Load-case descriptions, in the window's list and the report.
inline constexpr int kStringPointForce = 2143;
inline constexpr int kStringForceAtEnd = 2144;
inline constexpr int kStringLocalMoment = 2145;
inline constexpr int kStringMomentAtEnd = 2146;
inline constexpr int kStringDistributedLoad = 2147;
inline constexpr int kStringOverLength = 2148;

// Others.
inline constexpr int kStringHelpNotOpened = 2171;
// Names and descriptions of the picture strips for assistive technology.
inline constexpr int kStringLoadCaseName = 2172;  // "Load case %1: %2"
inline constexpr int kStringLoadStripPicture = 2173;
inline constexpr int kStringChosenLoadCase = 2174;
inline constexpr int kStringShapeStripPicture = 2175;
inline constexpr int kStringChosenSection = 2176;
inline constexpr int kStringAbout = 2190;
inline constexpr int kStringAboutPurpose = 2191;
inline constexpr int kStringAboutLicence = 2192;
inline constexpr int kStringAboutLibraries = 2193;
inline constexpr int kStringElasticLineCaption = 2200;

// Diagrams window.
inline constexpr int kStringDiagramsCaption = 2201;
inline constexpr int kStringShowDiagrams = 2202;
inline constexpr int kStringDiagramSketch = 2203;
inline constexpr int kStringDiagramShear = 2204;
inline constexpr int kStringDiagramMoment = 2205;
inline constexpr int kStringDiagramSlope = 2206;
inline constexpr int kStringDiagramDeflection = 2207;
inline constexpr int kStringDiagramPosition = 2208;
inline constexpr int kStringCopyDiagrams = 2209;
inline constexpr int kStringSaveDiagrams = 2210;
inline constexpr int kStringSaveLines = 2211;
inline constexpr int kStringDrawDownward = 2212;
inline constexpr int kStringDiagramSigns = 2213;
inline constexpr int kStringDrawnDownward = 2214;
inline constexpr int kStringDrawnUpward = 2215;
inline constexpr int kStringProbeHint = 2216;
inline constexpr int kStringProbePinned = 2217;
inline constexpr int kStringFileNotWritten = 2218;
inline constexpr int kStringPngFilter = 2219;
inline constexpr int kStringSvgFilter = 2220;
inline constexpr int kStringCsvFilter = 2221;
inline constexpr int kStringNoDiagrams = 2222;
inline constexpr int kStringDiagramsDescription = 2223;
// What the elastic-line plot shows, for assistive technology.
inline constexpr int kStringElasticLineDescription = 2224;
// The design check in the Results frame and the list of sizes by mass.
inline constexpr int kStringCheck = 2250;
inline constexpr int kStringCheckStress = 2251;
inline constexpr int kStringCheckPasses = 2252;
inline constexpr int kStringCheckClose = 2253;
inline constexpr int kStringCheckFails = 2254;
inline constexpr int kStringSelfWeight = 2255;
inline constexpr int kStringLightestProfile = 2256;
inline constexpr int kStringLightestProfileTip = 2257;
inline constexpr int kStringDeflectionLimitTip = 2258;
inline constexpr int kStringStressCheckTip = 2259;
inline constexpr int kStringDeflectionCheckTip = 2260;
inline constexpr int kStringNoStressCheck = 2261;
inline constexpr int kStringSelfWeightTip = 2262;
inline constexpr int kStringSelfWeightIncluded = 2263;
inline constexpr int kStringSizeListCaption = 2264;
inline constexpr int kStringSizeColumn = 2265;
inline constexpr int kStringMassColumn = 2266;
inline constexpr int kStringStressColumn = 2267;
inline constexpr int kStringDeflectionColumn = 2268;
inline constexpr int kStringResultColumn = 2269;
inline constexpr int kStringNotAvailable = 2270;
inline constexpr int kStringNoSizePasses = 2271;
inline constexpr int kStringLightestPassing = 2272;
inline constexpr int kStringSizeListHint = 2273;
inline constexpr int kStringNotCalculated = 2274;
// The printed report, its title block dialog and its export.
inline constexpr int kStringReportNoResults = 2275;
inline constexpr int kStringReportNoChecks = 2276;
inline constexpr int kStringReportDiagrams = 2277;
inline constexpr int kStringReportStressCheck = 2278;
inline constexpr int kStringReportNotChecked = 2279;
inline constexpr int kStringTitleBlockCaption = 2280;
inline constexpr int kStringTitleBlockHint = 2281;
inline constexpr int kStringTitleProjectField = 2282;
inline constexpr int kStringTitlePartField = 2283;
inline constexpr int kStringTitleEngineerField = 2284;
inline constexpr int kStringTitleDateField = 2285;
inline constexpr int kStringPdfFilter = 2286;
inline constexpr int kStringExportPdfCaption = 2287;
inline constexpr int kStringPrintPreviewCaption = 2288;
inline constexpr int kStringReportNotPrinted = 2289;
inline constexpr int kStringReportSelfWeight = 2290;
// Case files.
inline constexpr int kStringCaseFileFilter = 2320;
inline constexpr int kStringOpenCaseCaption = 2321;
inline constexpr int kStringSaveCaseCaption = 2322;
inline constexpr int kStringCaseNotOpened = 2323;
inline constexpr int kStringCaseFileEmpty = 2324;
inline constexpr int kStringCaseFileNotJson = 2325;
inline constexpr int kStringCaseFileTruncated = 2326;
inline constexpr int kStringCaseFileForeign = 2327;
inline constexpr int kStringCaseFileNewer = 2328;
inline constexpr int kStringCaseFileBadField = 2329;
inline constexpr int kStringCaseFileUnreadable = 2330;
inline constexpr int kStringCaseFileTooLarge = 2331;
inline constexpr int kStringCaseMaterialMissing = 2332;
inline constexpr int kStringCaseProfileMissing = 2333;
inline constexpr int kStringCaseNotSaved = 2334;
inline constexpr int kStringCaseFileGone = 2335;
inline constexpr int kStringSaveChangesQuestion = 2336;
inline constexpr int kStringSaveButton = 2337;
inline constexpr int kStringDiscardButton = 2338;
inline constexpr int kStringCancelButton = 2339;
inline constexpr int kStringNoRecentCases = 2340;
inline constexpr int kStringDropOnlyCaseFiles = 2341;
inline constexpr int kStringReportTitle = 2370;
inline constexpr int kStringReportProject = 2371;
inline constexpr int kStringReportPart = 2372;
inline constexpr int kStringReportEngineer = 2373;
inline constexpr int kStringReportDate = 2374;
inline constexpr int kStringReportInputs = 2375;
inline constexpr int kStringReportSpan = 2376;
inline constexpr int kStringReportPositionY = 2377;
inline constexpr int kStringReportSection = 2378;
inline constexpr int kStringReportMass = 2379;
inline constexpr int kStringReportMaterialHeading = 2380;
inline constexpr int kStringReportResults = 2381;
inline constexpr int kStringReportReactions = 2382;
inline constexpr int kStringReportLeftForce = 2383;
inline constexpr int kStringReportLeftMoment = 2384;
inline constexpr int kStringReportRightForce = 2385;
inline constexpr int kStringReportRightMoment = 2386;
inline constexpr int kStringReportExtremes = 2387;
inline constexpr int kStringReportQuantity = 2388;
inline constexpr int kStringReportLargest = 2389;
inline constexpr int kStringReportSmallest = 2390;
inline constexpr int kStringReportAt = 2391;
inline constexpr int kStringReportJustLeft = 2392;
inline constexpr int kStringReportJustRight = 2393;
inline constexpr int kStringReportChecks = 2394;
inline constexpr int kStringReportDeflectionCheck = 2395;
inline constexpr int kStringReportLimit = 2396;
inline constexpr int kStringReportPasses = 2397;
inline constexpr int kStringReportFails = 2398;
inline constexpr int kStringReportPage = 2399;

// The menu bar.
inline constexpr int kStringMenuFile = 2300;
inline constexpr int kStringMenuEdit = 2301;
inline constexpr int kStringMenuView = 2302;
inline constexpr int kStringMenuHelp = 2303;
inline constexpr int kStringMenuNew = 2304;
inline constexpr int kStringMenuOpen = 2305;
inline constexpr int kStringMenuOpenRecent = 2306;
inline constexpr int kStringMenuSave = 2307;
inline constexpr int kStringMenuSaveAs = 2308;
inline constexpr int kStringMenuExportPdf = 2309;
inline constexpr int kStringMenuPrint = 2310;
inline constexpr int kStringMenuPrintPreview = 2311;
inline constexpr int kStringMenuExit = 2312;
inline constexpr int kStringMenuUndo = 2313;
inline constexpr int kStringMenuRedo = 2314;
inline constexpr int kStringMenuCopyReport = 2315;
inline constexpr int kStringMenuElasticLine = 2316;
inline constexpr int kStringMenuDiagrams = 2317;
inline constexpr int kStringMenuManual = 2318;
inline constexpr int kStringMenuAbout = 2319;

// Case files (2320-2349).

// Undo and redo: the menu captions with the step's name, and the names of the steps.
inline constexpr int kStringUndoStep = 2350;  // "&Undo %1"
inline constexpr int kStringRedoStep = 2351;  // "&Redo %1"
inline constexpr int kStringStepLength = 2352;
inline constexpr int kStringStepPosition = 2353;
inline constexpr int kStringStepLoad = 2354;  // "Load %1"
inline constexpr int kStringStepCrossSection = 2355;
inline constexpr int kStringStepMaterial = 2356;
inline constexpr int kStringStepUnits = 2357;
inline constexpr int kStringStepSupportType = 2358;
inline constexpr int kStringStepDeflectionLimit = 2359;
inline constexpr int kStringStepSelfWeight = 2360;

// The printed report (2370-2399).

// Files written and replaced, and the command-line export (2400-2419).
// "%1": the case file's path as given, "%2": the reason (kStringCaseFileEmpty...).
inline constexpr int kStringCaseFileNotOpened = 2400;
inline constexpr int kStringPdfWouldReplaceCase = 2401;  // "%1": the PDF's path as given
inline constexpr int kStringErrorLogDetails = 2402;      // "%1": the error log's path
inline constexpr int kStringSaveTypedInputsQuestion = 2403;
inline constexpr int kStringUntitledCaseName = 2404;     // a file name without its extension
inline constexpr int kStringReplaceFileQuestion = 2405;  // "%1": the file's name
inline constexpr int kStringReplaceButton = 2406;

// The window's material choice and blank results (2420-2429).
inline constexpr int kStringMaterialNoLongerListed = 2420;  // "%1": the list entry
// The report's reason when the results are blank because the calculation has nothing to work on.
inline constexpr int kStringNothingToCalculate = 2421;

// Typed section values whose distance e is not positive: no section modulus (2407).
inline constexpr int kStringDistanceNotPositive = 2407;

// The overhangs' tips in the deflection check (2430-2449).
inline constexpr int kStringOverhangTipGoverns = 2430;     // "%1": the tip's deflection ratio
inline constexpr int kStringReportOverhangTip = 2431;      // a label of the checks' table
inline constexpr int kStringOverhangTipDeflection = 2432;  // "%1": deflection, "%2": 2a/n ratio
// The lightest-size search with neither a maximum stress nor a deflection limit (2440).
inline constexpr int kStringLightestNeedsALimit = 2440;

// The diagrams' labels and the printed report's pages (2460-2479).
inline constexpr int kStringDiagramSelfWeight = 2460;  // "%1": the value with its unit
inline constexpr int kStringReportContinued = 2461;    // "%1": a section's heading

}  // namespace karvela
