/*
 * Defines the car models as one enumeration, with a count taken from its last entry and a
 * converter from a model to the name shown for it. An entry's position gives its number, so a
 * model appended at the end leaves the others alone, while inserting, removing or reordering
 * entries shifts those after the change and makes a stored number mean another car. Renaming an
 * entry cuts its link to stored names and resources. The shown name goes through the converter, so
 * it can change without touching the entry.
 */
#pragma once

#include <string>

#include "base/enum_names.h"

namespace cars {

/// The car models. Numbers and names are stored in saves, and the names also name resources.
NAMED_ENUM(CarName, A_RS6, TeslaV2, A_RS5, H_CivicTR, H_CivicTS, R_MegRS, R_TalismanGT, V_XC90,
           B_XM6, A_RSQ8, A_S5, A_SQ7, B_Chiron, B_Divo, B_I8, C_CamaroSS, C_ElCamino, C_Escalade,
           C_Impala, D_Charger, D_ChargerNew, D_ChevvelleSS, D_Vetella, F_500o, F_1500o, F_LaFe,
           L_Urus, L_Veneno, M_GLC63, N_Trail, O_Adam, O_Tarabel, P_Barracuda, R_Discovery,
           R_Vaillant, T_Chaser100, T_CHR, T_Rav4, T_SP100D, W_Beetle, W_TiguanR, A_R8O, AM_ONE77,
           AM_V8VantageS, AM_Vulkan, B_Bolide, B_LaVoiture, A_R8OGT, B_VeyronSS, BEN_Bacalar,
           C_CamaroSS17, C_CorvetteC8, C_CorvetteZR1, CA_CTSV, D_HellcatRedeye, D_ViperN, D_ViperO,
           FE_458Italia, FE_812S, FE_F1, FE_F40C, FE_GTC4Lusso, FE_SF90, FO_GTn, FO_MustangVI,
           HOT_Rod, K_Regera, L_AventadorSVJ, L_Countach, L_CountachLPI, L_Egoista, L_GalardoSV,
           L_HuracanSTO, L_Reventon, LE_LC500, ME_12C, ME_720S, ME_GT, ME_Senna, MRC_AMG1, MRC_C63N,
           MRC_SLS, N_GTRR35, P_718GT4RS, P_911GT3, P_911GT3RS2, P_911TSTech, P_918, P_930RSRWB,
           P_997GT3RS, T_XP100D, ZEN_TSRS, K_Agera, T_SupraGR, CIT_2CV, R_Gordini, NSU_Prinz,
           N_240ZS30, M_MX5o, M_RX7o, M_RX7os, S_BRZ, M_MX5n, M_MX5nRF, PoliceCar_Muscle, M_Evo9,
           M_RX7n, N_GTRR34, N_S14, S_WRXSTIo, T_Suprao, AM_Valkyrie, A_R8N, BH_BT62R, FE_FXXKEVO,
           HE_VenomF5, K_Gemera, LO_Emira, ME_SennaGTR, PA_HuayraR, PIN_Battista, P_TaycanTS,
           HY_N74, MER_SL63, N_400Z, AMC_Javelin, C_ZL1, FO_FF67, AM_DBX, A_RSQ8T, D_Durango,
           HUM_EVS, MER_GLS63, P_CayeneGTS, FE_Daytona, KTM_xBow, D_RAMR, HUM_H1, BE_M3E92,
           FO_GT500SB, FO_GT500S, F_500NB, F_500NS, N_S13B, N_S13BS, BE_M3E30B, BE_M3E30BS,
           R_ClioV6, C_ChevelleDrag, P_BarracudaDrag, FO_GT500Drag, BE_M3E92B, W_G6GTI, T_GR86B,
           H_CRX, D_ChargerB, D_ChargerDragStreet, D_ChargerDragModern, D_ChargerDragTrack, L_UrusM,
           BE_X7, BE_iX9, FO_Raptor, FO_Bronco, MER_G63, RR_Culinan, T_Cybertruck, FE_Purosangue,
           BEN_Bentayga, JAG_Fpace, GEN_GV70);

// Adding one turns the index of the last entry into a count. It holds only while GEN_GV70 is last:
// after appending a model, name the new last entry here, or the count leaves that model out.
inline constexpr int kCarNameCount = base::Index(CarName::GEN_GV70) + 1;

/// The one source of the names under which the models are shown.
struct ConvertCarName {
    /// Empty for a number that is no model.
    static std::string Convert(CarName carName);
};

}  // namespace cars
