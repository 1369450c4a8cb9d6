// The lattice tower lit gold at blue hour, a floodlit stone bridge with car light
// trails, all mirrored in the river.
#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 6 }

#ifndef (CamX) #declare CamX = 0; #end
#ifndef (CamY) #declare CamY = 16; #end
#ifndef (CamZ) #declare CamZ = -300; #end
#ifndef (LookX) #declare LookX = -90; #end
#ifndef (LookY) #declare LookY = 108; #end
#ifndef (LookZ) #declare LookZ = 200; #end
#ifndef (CamAngle) #declare CamAngle = 36; #end

// ---------------------------------------------------------------- the tower
#declare TowerRad = 2.2;
#declare TowerX = -170;
#declare TowerZ = 270;
// floodlit from below: brightest low down, warm gold throughout
#declare TowerTex = texture {
  pigment {
    gradient y
    color_map {
      [0.00 rgb <1.00, 0.52, 0.16> * 0.9]
      [0.20 rgb <1.00, 0.55, 0.18> * 0.75]
      [0.60 rgb <1.00, 0.58, 0.22> * 0.6]
      [1.00 rgb <1.00, 0.62, 0.28> * 0.55]
    }
    scale 320
  }
  finish { ambient 0 emission 0.85 diffuse 0.15 }
}
#declare DeckTex = texture {
  pigment { rgb <1.0, 0.72, 0.38> }
  finish { ambient 0 emission 1.25 diffuse 0.1 }
}
#include "../scene7/tower.inc"
object { Tower translate <TowerX, 0, TowerZ> }

// beacon on the top, and its beam sweeping over the city
sphere { <TowerX, 306, TowerZ>, 2.2 pigment { rgb <1, 0.97, 0.9> } finish { ambient 0 emission 6 } }
cone { <TowerX, 306, TowerZ>, 1.5, <TowerX + 1400, 700, TowerZ - 700>, 70
  open no_shadow
  pigment { rgbt <1.0, 0.95, 0.85, 0.97> }
  finish { ambient 0 diffuse 0 emission 0.7 }
  hollow
}

// ---------------------------------------------------------------- stone and lamps
#declare StoneLit = texture {
  // floodlit from the water: bright low down, fading towards the parapet
  pigment {
    gradient y
    pigment_map {
      [0.0 granite color_map { [0 rgb <1.10, 0.74, 0.42>] [1 rgb <1.2, 0.84, 0.50>] } scale 0.2]
      [1.0 granite color_map { [0 rgb <0.50, 0.36, 0.24>] [1 rgb <0.58, 0.42, 0.28>] } scale 0.2]
    }
    scale 13 translate y * -2
  }
  normal { bumps 0.3 scale 0.4 }
  finish { ambient 0 emission 0.16 diffuse 0.3 }
}
#declare StoneDark = texture {
  pigment { rgb <0.25, 0.20, 0.17> }
  finish { ambient 0 emission 0.05 diffuse 0.3 }
}
#declare LampGlow = texture { pigment { rgb <1, 0.85, 0.6> } finish { ambient 0 emission 8 } }

// Stone bridge across the river (x = -75 .. 75) at z = BridgeZ, five arches.
#declare BridgeZ = -60;
#declare Bridge = union {
  difference {
    box { <-80, -4, -12>, <80, 11, 12> }
    #local i = 0;
    #while (i < 5)
      #local xc = -48 + 24 * i;
      cylinder { <xc, -6, -13>, <xc, -6, 13>, 14.2 scale <1, 0.9, 1> }
      #local i = i + 1;
    #end
    texture { StoneLit }
  }
  // a darker ring of voussoirs round each arch on the face towards the camera
  #local i = 0;
  #while (i < 5)
    #local xc = -48 + 24 * i;
    difference {
      cylinder { <xc, -6, -12.25>, <xc, -6, -11.9>, 15.2 }
      cylinder { <xc, -6, -13>, <xc, -6, -11>, 14.2 }
      plane { y, 0 }
      scale <1, 0.9, 1>
      texture { pigment { rgb <0.55, 0.38, 0.24> } finish { ambient 0 emission 0.12 diffuse 0.3 } }
    }
    #local i = i + 1;
  #end
  // the vaults, lit warm from the floodlights on the water
  #local i = 0;
  #while (i < 5)
    #local xc = -48 + 24 * i;
    difference {
      cylinder { <xc, -6, -11.8>, <xc, -6, 11.8>, 14.25 }
      cylinder { <xc, -6, -13>, <xc, -6, 13>, 14.0 }
      plane { y, 0 }
      scale <1, 0.9, 1>
      texture {
        pigment { granite color_map { [0 rgb <0.85, 0.55, 0.30>] [1 rgb <1.0, 0.70, 0.40>] } scale 0.5 }
        finish { ambient 0 emission 0.35 diffuse 0.3 }
      }
    }
    #local i = i + 1;
  #end
  // cutwaters in front of the piers
  #local i = 0;
  #while (i < 4)
    #local xc = -36 + 24 * i;
    cylinder { <xc, -4, -12>, <xc, 3.5, -12>, 3 texture { StoneLit } }
    #local i = i + 1;
  #end
  // dark band of the cornice and the parapets
  box { <-80, 10.2, -12.4>, <80, 11, 12.4> texture { StoneDark } }
  box { <-80, 11, -12>, <80, 11.5, -11> texture { StoneLit } }
  box { <-80, 11, 11>, <80, 11.5, 12> texture { StoneLit } }
  // lamp posts along both parapets
  #local xl = -72;
  #while (xl <= 72)
    union {
      cylinder { <xl, 12, -11.5>, <xl, 17, -11.5>, 0.15 texture { StoneDark } }
      sphere { <xl, 17.4, -11.5>, 0.5 texture { LampGlow } }
      cylinder { <xl, 12, 11.5>, <xl, 17, 11.5>, 0.15 texture { StoneDark } }
      sphere { <xl, 17.4, 11.5>, 0.5 texture { LampGlow } }
    }
    #local xl = xl + 12;
  #end
  translate <0, 0, BridgeZ>
}
object { Bridge }

// Light trails: long-exposure streaks of head lamps (white) and tail lamps (red).
#declare HeadCol = rgb <1.0, 0.90, 0.74>;
#declare TailCol = rgb <1.0, 0.10, 0.04>;
#macro Streak(P0, P1, P2, P3, Col, Strength)
  sphere_sweep {
    linear_spline 4, P0, 0.3, P1, 0.3, P2, 0.3, P3, 0.3
    no_shadow
    pigment { Col } finish { ambient 0 diffuse 0 emission Strength }
  }
#end
#declare TS = seed(808);
// across the bridge deck: tail lamps in the near lanes, head lamps beyond, a few
// higher streaks from buses
#declare i = 0;
#while (i < 7)
  #declare Off = -9.5 + rand(TS) * 8;
  #declare hh = 11.8 + rand(TS) * 0.6 + (i = 3) * 1.6;
  Streak(<-130, hh, BridgeZ + Off>, <-79, hh, BridgeZ + Off>, <79, hh, BridgeZ + Off>, <130, hh, BridgeZ + Off>, TailCol, 5 + rand(TS) * 3)
  #declare Off = 1.5 + rand(TS) * 8;
  #declare hh = 11.9 + rand(TS) * 0.6 + (i = 5) * 1.8;
  Streak(<-130, hh, BridgeZ + Off>, <-79, hh, BridgeZ + Off>, <79, hh, BridgeZ + Off>, <130, hh, BridgeZ + Off>, HeadCol, 4 + rand(TS) * 3)
  #declare i = i + 1;
#end
// along the roads on both quays, turning onto the bridge
#declare i = 0;
#while (i < 8)
  #declare xx = 70 + rand(TS) * 10;
  #declare hh = 6.6 + rand(TS) * 0.5;
  #if (mod(i, 2) = 0) #declare Col = HeadCol; #else #declare Col = TailCol; #end
  Streak(<-xx, hh, 1600>, <-xx, hh, 600>, <-xx, hh, 0>, <-xx, hh, -700>, Col, 4 + rand(TS) * 3)
  Streak(<xx, hh, 1600>, <xx, hh, 600>, <xx, hh, 0>, <xx, hh, -700>, Col, 4 + rand(TS) * 3)
  #declare i = i + 1;
#end

// ---------------------------------------------------------------- banks, quays, city
#declare Quay = texture {
  brick
  texture { pigment { rgb <0.10, 0.08, 0.07> } finish { ambient 0 emission 0.08 diffuse 0.3 } },
  texture {
    pigment { granite color_map { [0 rgb <0.30, 0.24, 0.18>] [1 rgb <0.46, 0.36, 0.26>] } scale 1.5 }
    finish { ambient 0 emission 0.12 diffuse 0.35 specular 0.3 roughness 0.02 }
  }
  brick_size <2, 0.8, 1.2> mortar 0.08
}
box { <-3000, -5, -3000>, <-60, 6, 3000> texture { Quay } }
box { <60, -5, -3000>, <3000, 6, 3000> texture { Quay } }
// quay lamps on both banks
#declare zl = -380;
#while (zl < 1500)
  sphere { <-64, 11, zl>, 0.5 texture { LampGlow } }
  cylinder { <-64, 6, zl>, <-64, 10.6, zl>, 0.12 texture { StoneDark } }
  sphere { <64, 11, zl + 12>, 0.5 texture { LampGlow } }
  cylinder { <64, 6, zl + 12>, <64, 10.6, zl + 12>, 0.12 texture { StoneDark } }
  #declare zl = zl + 26;
#end

// trees along the quays, lit warm from the lamps below
#declare TreeTex = texture {
  pigment { granite color_map { [0 rgb <0.05, 0.06, 0.03>] [0.6 rgb <0.16, 0.16, 0.06>] [1 rgb <0.45, 0.38, 0.14>] } scale 1.6 }
  normal { granite 1.2 scale 0.8 }
  finish { ambient 0 emission 0.16 diffuse 0.3 }
}
#declare TSeed = seed(5151);
#macro Tree(px, pz)
  blob { threshold 0.5
    #local k = 0;
    #while (k < 7)
      sphere { <(rand(TSeed) - 0.5) * 12, 10 + rand(TSeed) * 9, (rand(TSeed) - 0.5) * 12>, 5 + rand(TSeed) * 3.5, 1 }
      #local k = k + 1;
    #end
    texture { TreeTex }
    translate <px, 6, pz>
  }
#end
#declare zt = -420;
#while (zt < 1400)
  Tree(-95 - rand(TSeed) * 10, zt)
  Tree(95 + rand(TSeed) * 10, zt + 9)
  #declare zt = zt + 20 + rand(TSeed) * 10;
#end

// city blocks with lit windows, facing the river
#declare fCells = function { pattern { cells } }
#declare fWin = function(x, y, z) {
  (x - floor(x) < 0.4) * (y - floor(y) < 0.45) * (fCells(floor(x) + 0.5, floor(y) + 0.5, 0.5) > 0.62)
}
#declare WindowTex = texture {
  pigment {
    function { fWin(x + z, y, 0) }
    color_map { [0 rgb <0.035, 0.03, 0.03>] [1 rgb <1.0, 0.74, 0.40>] }
    scale <3.2, 3.4, 3.2>
  }
  finish { ambient 0 emission 0.9 diffuse 0.2 }
}
#macro Block(wb, hb)
  union {
    box { <0, 0, 0>, <wb, hb, 25> }
    prism { linear_sweep linear_spline 0, 25, 5, <0, 0>, <wb, 0>, <wb - 3, 6>, <3, 6>, <0, 0>
      rotate x * -90 translate <0, hb, 25> texture { StoneDark } }
    texture { WindowTex }
  }
#end
#declare BS = seed(3030);
#declare zb = -500;
#while (zb < 1800)
  #declare wb = 28 + rand(BS) * 30;
  #declare hb = 20 + rand(BS) * 12;
  // left bank: leave the park round the tower open
  #if (zb + wb < 120 | zb > 420)
    object { Block(wb, hb) rotate y * 90 translate <-125 - rand(BS) * 10, 6, zb + wb> }
  #end
  object { Block(wb, hb) rotate y * -90 translate <125 + rand(BS) * 10, 6, zb> }
  #declare zb = zb + wb + 2;
#end

// the moon, up on the right
#declare MoonDir = vnormalize(<0.10, 0.50, 1>);
sphere { MoonDir * 9000, 150
  pigment { bozo turbulence 0.6 color_map { [0 rgb <0.98, 0.95, 0.86>] [0.55 rgb <0.95, 0.92, 0.84>] [0.7 rgb <0.70, 0.68, 0.64>] [1 rgb <0.62, 0.60, 0.57>] } scale 55 }
  finish { ambient 0 diffuse 0 emission 0.95 }
  no_shadow
}

// the first stars
#declare SS = seed(4242);
#declare i = 0;
#while (i < 70)
  #declare SDir = vnormalize(<rand(SS) * 1.6 - 0.9, 0.3 + rand(SS) * 0.55, 1>);
  sphere { SDir * 9000, 5 + rand(SS) * 5
    pigment { rgb <0.9, 0.93, 1.0> } finish { ambient 0 diffuse 0 emission 0.6 + rand(SS) * 2 } no_shadow }
  #declare i = i + 1;
#end

// ---------------------------------------------------------------- water and sky
plane { y, 0
  texture {
    pigment { rgb <0.01, 0.015, 0.03> }
    // small wind ripples of every size, a little longer across the river than along it:
    // each lamp's reflection breaks into a column of glints, no regular bands
    normal {
      average
      normal_map {
        [2 bumps 0.30 scale <9.0, 1, 0.9>]
        [1 bumps 0.12 scale <2.0, 1, 0.3>]
        [1 wrinkles 0.20 scale <24, 1, 6>]
      }
    }
    finish { ambient 0 diffuse 0.05 reflection { 0.35, 0.8 fresnel on } }
  }
  interior { ior 1.33 }
}

sky_sphere {
  // blue hour: the last warm glow low over the city, a deep but still blue zenith
  pigment {
    gradient y
    color_map {
      [0.00 rgb <0.90, 0.42, 0.24>]
      [0.025 rgb <0.50, 0.26, 0.32>]
      [0.07 rgb <0.18, 0.16, 0.40>]
      [0.18 rgb <0.07, 0.10, 0.34>]
      [0.40 rgb <0.03, 0.055, 0.22>]
      [1.00 rgb <0.012, 0.025, 0.12>]
    }
  }
  // broken clouds, lit warm from below by the city and pale by the moon above
  pigment {
    bozo turbulence 0.9 octaves 8 omega 0.62 lambda 2.2
    color_map {
      [0.00 rgbt <0.12, 0.12, 0.22, 1>]
      [0.40 rgbt <0.12, 0.12, 0.22, 1>]
      [0.55 rgbt <0.14, 0.13, 0.26, 0.45>]
      [0.72 rgbt <0.36, 0.24, 0.32, 0.25>]
      [0.86 rgbt <0.70, 0.42, 0.34, 0.10>]
      [1.00 rgbt <0.20, 0.16, 0.28, 0.15>]
    }
    scale <0.38, 0.05, 0.26>
    translate <2, 0, 5>
  }
}

camera {
  perspective
  location <CamX, CamY, CamZ>
  look_at <LookX, LookY, LookZ>
  angle CamAngle
  right x up y
}
