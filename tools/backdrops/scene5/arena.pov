// Backdrop 5, first layer: the ancient arena floodlit on a festival night, seen from the
// square in front of it where people stroll, stand in groups and watch the fireworks.
// Rendered with a transparent sky (+UA); fireworks.cpp paints the sky, the bursts and the
// smoke behind it. Units are metres; the arena's centre is the origin.
#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 5 }

camera {
  perspective
  location <-36, 2.0, -186>
  look_at  <34, 40, 0>
  right x
  up y
  angle 58
}

// ---------------------------------------------------------------- stone
// Travertine laid in courses of blocks: each block its own shade, pitted, the joints dark,
// and rain streaks below every ledge.
#declare Travertine = texture {
  pigment {
    average pigment_map {
      [3 cells color_map {
          [0.0 color rgb <0.56, 0.48, 0.37>]
          [0.5 color rgb <0.70, 0.62, 0.49>]
          [1.0 color rgb <0.62, 0.53, 0.40>] } scale <1.6, 0.62, 1.6>]
      [2 granite color_map {
          [0.0 color rgb <0.40, 0.34, 0.26>]
          [0.5 color rgb <0.70, 0.63, 0.51>]
          [1.0 color rgb <0.78, 0.71, 0.58>] } scale 0.9]
      [1 bozo turbulence 0.4 color_map {
          [0.0 color rgb <0.24, 0.21, 0.17>]
          [0.6 color rgb <0.66, 0.60, 0.50>]
          [1.0 color rgb <0.74, 0.68, 0.56>] } scale <1.2, 9, 1.2>]
    }
  }
  normal {
    average normal_map {
      [2 brick 0.9 brick_size <1.6, 0.62, 1.6> mortar 0.05]
      [1 granite 0.7 scale 0.6]
      [1 crackle 0.5 scale 0.9]
    }
  }
  finish { diffuse 0.9 ambient 0 specular 0.03 }
}
#declare JointTex = texture {
  pigment { brick color rgbt <0.16, 0.12, 0.09, 0>, color rgbt 1 brick_size <1.6, 0.62, 1.6> mortar 0.05 }
  finish { diffuse 0.9 ambient 0 }
}
// The vaulted passages behind the arches, lit by lamps inside.
#declare PassageTex = texture {
  Travertine
  finish { diffuse 0.9 ambient 0 emission rgb <0.42, 0.20, 0.06> specular 0.02 }
}

// ---------------------------------------------------------------- one bay
// Built along local x (outward) and z (along the wall); the wall's face at x = 0.
#declare EA = 94;
#declare EB = 78;
#declare NBays = 80;
#declare TierY = array[5] { 0, 10.8, 22.6, 34.2, 48.5 }

#macro ArchCut(w, base, spring, depth)
  union {
    box { <-depth, base, -w / 2>, <2, spring, w / 2> }
    cylinder { <-depth, spring, 0>, <2, spring, 0>, w / 2 }
  }
#end
// the moulded band round an arch: a half ring of stone with a keystone on top
#macro Archivolt(w, spring)
  union {
    intersection {
      torus { w / 2 + 0.35, 0.28 rotate z * 90 }
      plane { -y, 0 }
      translate <0.15, spring, 0>
    }
    box { <-0.2, spring + w / 2 - 0.1, -0.42>, <0.5, spring + w / 2 + 1.0, 0.42> }
    // the impost blocks the arch springs from
    box { <-0.2, spring - 0.35, -w / 2 - 0.3>, <0.35, spring, -w / 2 + 0.1> }
    box { <-0.2, spring - 0.35, w / 2 - 0.1>, <0.35, spring, w / 2 + 0.3> }
  }
#end
// an engaged half-column with base and capital, from y0 to y1
#macro Column(cz, y0, y1, r)
  union {
    cylinder { <0.1, y0 + 0.6, cz>, <0.1, y1 - 0.7, cz>, r }
    box { <-0.3, y0, cz - r - 0.3>, <r + 0.4, y0 + 0.3, cz + r + 0.3> }
    torus { r + 0.08, 0.14 translate <0.1, y0 + 0.45, cz> }
    cone { <0.1, y1 - 0.75, cz>, r, <0.1, y1 - 0.3, cz>, r + 0.3 }
    box { <-0.3, y1 - 0.3, cz - r - 0.35>, <r + 0.45, y1, cz + r + 0.35> }
  }
#end

#macro Bay(len, top, withAttic)
  #local Wall = difference {
    box { <-2.6, 0, -len / 2 - 0.05>, <0.2, top, len / 2 + 0.05> }
    object { ArchCut(4.3, -1, 7.4, 3) }
    object { ArchCut(4.1, TierY[1] + 1.4, TierY[1] + 7.3, 3) }
    object { ArchCut(4.1, TierY[2] + 1.4, TierY[2] + 7.1, 3) }
    #if (withAttic)
      box { <-3, TierY[3] + 5.2, -0.7>, <2, TierY[3] + 7.6, 0.7> }
    #end
  }
  union {
    object { Wall texture { Travertine } texture { JointTex } }
    union {
      #for (ti, 0, 2)
        #if (TierY[ti] + 7.5 < top)
          Archivolt(((ti = 0) ? 4.3 : 4.1), TierY[ti] + ((ti = 0) ? 7.4 : 7.2))
        #end
        #if (TierY[ti] + 1 < top)
          Column(-len / 2, TierY[ti] + 0.3, min(top, TierY[ti + 1] - 1.2), 0.55)
        #end
        #if (TierY[ti + 1] < top)
          // entablature: architrave, frieze and a cornice stepped out in three mouldings
          box { <-0.2, TierY[ti + 1] - 1.3, -len / 2 - 0.1>, <0.7, TierY[ti + 1] - 0.9, len / 2 + 0.1> }
          box { <-0.2, TierY[ti + 1] - 0.9, -len / 2 - 0.1>, <0.55, TierY[ti + 1] - 0.25, len / 2 + 0.1> }
          box { <-0.2, TierY[ti + 1] - 0.25, -len / 2 - 0.1>, <0.9, TierY[ti + 1] + 0.05, len / 2 + 0.1> }
          box { <-0.2, TierY[ti + 1] + 0.05, -len / 2 - 0.1>, <1.15, TierY[ti + 1] + 0.35, len / 2 + 0.1> }
          // the balustrade in each upper arch
          #if (ti > 0)
            box { <-0.4, TierY[ti] + 0.3, -2>, <0.15, TierY[ti] + 1.4, 2> }
          #end
        #end
      #end
      #if (withAttic)
        box { <-0.3, TierY[3] + 0.3, -len / 2 - 0.5>, <0.5, top - 1.4, -len / 2 + 0.5> }
        box { <-0.2, top - 1.4, -len / 2 - 0.1>, <0.9, top - 0.4, len / 2 + 0.1> }
        box { <-0.2, top - 0.4, -len / 2 - 0.1>, <1.25, top, len / 2 + 0.1> }
        // consoles for the awning masts
        box { <0.2, TierY[3] + 2.2, -0.35>, <0.9, TierY[3] + 2.9, 0.35> }
        cylinder { <0.55, TierY[3] + 2.9, 0>, <0.55, top + 2.5, 0>, 0.14 }
      #end
      texture { Travertine }
    }
    // the passage behind each arch: its back wall and vault glow with the lamps inside
    #for (ti, 0, 2)
      #if (TierY[ti] + 7.5 < top)
        box { <-7.5, TierY[ti] - 0.2, -len / 2>, <-6.8, TierY[ti + 1], len / 2> texture { PassageTex } }
        box { <-7.5, TierY[ti] - 0.2, -len / 2>, <-2.6, TierY[ti], len / 2> texture { PassageTex } }
        box { <-7.5, TierY[ti + 1] - 1.2, -len / 2>, <-2.6, TierY[ti + 1], len / 2> texture { PassageTex } }
      #end
    #end
  }
#end

// Height of the outer ring at angle a (degrees), as the ruin stands: whole round the
// left and the far side, then stepping down storey by storey in a ragged break; beyond
// it only the lower second ring.
#declare RR = seed(5055);
#declare BreakA = 262;
#declare GapEnd = 30;
#macro OuterTop(a)
  #local aa = mod(a + 360, 360);
  #if (aa >= 150 & aa <= BreakA)
    #local h = TierY[4];
  #elseif (aa > BreakA & aa < BreakA + 14)
    #local st = floor((aa - BreakA) / 4.5);
    #local h = TierY[3 - st] + (1.5 + 4 * rand(RR)) * (st < 3);
  #elseif (aa >= BreakA + 14 | aa <= GapEnd - 14)
    #local h = 0;
  #elseif (aa > GapEnd - 14 & aa < GapEnd)
    #local f = (GapEnd - aa) / 14;
    #local h = TierY[4] - f * (TierY[4] - 4) + (rand(RR) - 0.5) * 4;
  #else
    #local h = TierY[4];
  #end
  h
#end

#macro Ring(ea, eb, outer)
  #for (i, 0, NBays - 1)
    #local a0 = 360 * i / NBays;
    #local a1 = 360 * (i + 1) / NBays;
    #local am = (a0 + a1) / 2;
    #local P0 = <ea * cos(radians(a0)), 0, eb * sin(radians(a0))>;
    #local P1 = <ea * cos(radians(a1)), 0, eb * sin(radians(a1))>;
    #local Pm = (P0 + P1) / 2;
    #local Tg = P1 - P0;
    #local L = vlength(Tg);
    #local Nrm = vnormalize(<Tg.z, 0, -Tg.x>);
    #if (outer)
      #local Top = OuterTop(am);
    #else
      #local aa = mod(am + 360, 360);
      #local Top = ((aa >= BreakA + 14 | aa <= GapEnd - 14) ? TierY[2] + 3 + 6 * sin(radians(aa * 9)) + 3 * rand(RR) : 0);
    #end
    #if (Top > 1.5)
      object {
        Bay(L, Top, (Top > TierY[3] + 6))
        rotate y * degrees(atan2(-Nrm.z, Nrm.x))
        translate Pm
      }
    #end
  #end
#end
Ring(EA, EB, true)
Ring(EA - 9, EB - 9, false)
// the stepped seating inside, seen where the outer wall is gone
union {
  #for (k, 0, 11)
    cylinder { <0, 0, 0>, <0, 30 - 2.3 * k, 0>, 1 scale <EA - 14 - 3.4 * k, 1, EB - 14 - 3.4 * k> }
  #end
  texture { PassageTex }
}

// ---------------------------------------------------------------- the square
// Setts of dark basalt in fans, worn smooth and catching the lamps.
plane {
  y, 0
  texture {
    pigment {
      average pigment_map {
        [3 cells color_map { [0 color rgb <0.11, 0.10, 0.09>] [1 color rgb <0.22, 0.20, 0.17>] } scale <0.3, 1, 0.2>]
        [1 brick color rgb <0.03, 0.03, 0.03>, color rgb <0.20, 0.18, 0.16> brick_size <0.3, 1, 0.2> mortar 0.04 rotate x * 90]
        [2 granite color_map { [0 color rgb 0.07] [1 color rgb 0.26] } scale 4]
      }
    }
    normal { average normal_map { [2 brick 0.6 brick_size <0.3, 1, 0.2> mortar 0.04 rotate x * 90] [1 bumps 0.3 scale 0.08] } }
    finish { diffuse 0.7 ambient 0 specular 0.4 roughness 0.01 reflection { 0.02, 0.2 fresnel on } conserve_energy }
  }
}
// a kerb of travertine round the arena's foot
cylinder { <0, 0, 0>, <0, 0.25, 0>, 1 scale <EA + 8, 1, EB + 8> texture { Travertine scale 0.5 } }

// ---------------------------------------------------------------- people
// Visitors out for the fireworks: each with legs, a coat or a dress in its own colour,
// arms, a head with hair; some face the arena, some walk, some raise a lit phone.
#declare RP = seed(2025);
#declare Skin = array[4] { <0.62, 0.44, 0.34>, <0.45, 0.30, 0.22>, <0.72, 0.56, 0.44>, <0.30, 0.20, 0.15> }
#declare Cloth = array[10] {
  <0.55, 0.10, 0.08>, <0.10, 0.16, 0.36>, <0.20, 0.20, 0.22>, <0.70, 0.62, 0.46>, <0.12, 0.30, 0.20>,
  <0.60, 0.40, 0.10>, <0.40, 0.12, 0.30>, <0.80, 0.78, 0.72>, <0.08, 0.08, 0.09>, <0.18, 0.36, 0.55>
}
#macro Person(P, Face)
  #local H = 1.6 + 0.25 * rand(RP);
  #local C = Cloth[int(10 * rand(RP))];
  #local S = Skin[int(4 * rand(RP))];
  #local Legs = Cloth[int(10 * rand(RP))] * 0.5;
  #local Stride = 14 * (rand(RP) - 0.5);
  #local Phone = (rand(RP) < 0.2);
  union {
    // legs, one a little forward
    cylinder { <0, 0, 0.11>, <0, 0.48 * H, 0.1>, 0.075 rotate x * Stride pigment { color rgb Legs } }
    cylinder { <0, 0, -0.11>, <0, 0.48 * H, -0.1>, 0.075 rotate x * -Stride pigment { color rgb Legs } }
    // the body: a coat flaring a little to the hem
    cone { <0, 0.42 * H, 0>, 0.22, <0, 0.80 * H, 0>, 0.19 scale <0.75, 1, 1> pigment { color rgb C } }
    sphere { <0, 0.80 * H, 0>, 0.2 scale <0.75, 0.6, 1> translate y * 0.32 * H pigment { color rgb C } }
    // arms hanging, or one raised with a lit phone
    cylinder { <0, 0.79 * H, 0.24>, <0, 0.50 * H, 0.27>, 0.06 pigment { color rgb C } }
    #if (Phone)
      cylinder { <0, 0.79 * H, -0.24>, <0.4, 0.95 * H, -0.2>, 0.06 pigment { color rgb C } }
      box { <0.42, 0.93 * H, -0.26>, <0.44, 1.03 * H, -0.18> pigment { color rgb <0.7, 0.85, 1.0> } finish { emission 2 } }
    #else
      cylinder { <0, 0.79 * H, -0.24>, <0, 0.50 * H, -0.27>, 0.06 pigment { color rgb C } }
    #end
    // neck, head, hair
    cylinder { <0, 0.82 * H, 0>, <0, 0.88 * H, 0>, 0.06 pigment { color rgb S } }
    sphere { <0, 0.93 * H, 0>, 0.11 scale <1, 1.15, 0.95> pigment { color rgb S } }
    sphere { <-0.02, 0.955 * H, 0>, 0.115 scale <1, 1, 0.98> pigment { color rgb (rand(RP) < 0.5 ? <0.06, 0.04, 0.03> : <0.35, 0.24, 0.12>) } }
    finish { diffuse 0.85 ambient 0 specular 0.1 }
    rotate y * Face
    translate P
  }
#end
// groups scattered over the square, most facing the arena
#for (g, 0, 26)
  #local Gx = -75 + 150 * rand(RP);
  #local Gz = -160 + 80 * rand(RP);
  #local N = 1 + int(4 * rand(RP));
  #local Face = degrees(atan2(-Gz, Gx)) + 30 * (rand(RP) - 0.5);
  #for (k, 1, N)
    Person(<Gx + 1.6 * (rand(RP) - 0.5) * N, 0, Gz + 1.4 * (rand(RP) - 0.5) * N>, Face + 40 * (rand(RP) - 0.5))
  #end
#end
// and people close by, some walking past the viewer
#for (g, 0, 9)
  #local Gx = -50 + 40 * rand(RP);
  #local Gz = -176 + 16 * rand(RP);
  #local N = 1 + int(3 * rand(RP));
  #local Face = 360 * rand(RP);
  #for (k, 1, N)
    Person(<Gx + 1.2 * (rand(RP) - 0.5) * N, 0, Gz + 1.0 * (rand(RP) - 0.5) * N>, Face + 40 * (rand(RP) - 0.5))
  #end
#end
// a couple and a family close to the viewer, and a bench with two people resting
Person(<-29.6, 0, -176.0>, 160)
Person(<-29.0, 0, -175.2>, 150)
Person(<-37.5, 0, -172.5>, 60)
Person(<-38.4, 0, -171.8>, 70)
Person(<-36.9, 0, -171.2>, 80)
union {
  box { <-1.1, 0.42, -0.25>, <1.1, 0.48, 0.25> }
  box { <-1.1, 0.5, 0.22>, <1.1, 0.9, 0.27> }
  box { <-1.0, 0, -0.2>, <-0.9, 0.45, 0.2> }
  box { <0.9, 0, -0.2>, <1.0, 0.45, 0.2> }
  pigment { color rgb <0.16, 0.10, 0.06> }
  finish { diffuse 0.7 ambient 0 specular 0.2 }
  rotate y * -20
  translate <-24.5, 0, -170>
}
// a chestnut seller's cart with a striped awning and a glowing brazier
union {
  box { <-1.2, 0.7, -0.6>, <1.2, 1.5, 0.6> pigment { color rgb <0.35, 0.12, 0.06> } }
  cylinder { <-0.9, 0.45, -0.65>, <-0.9, 0.45, 0.65>, 0.45 pigment { color rgb 0.05 } }
  cylinder { <0.9, 0.45, -0.65>, <0.9, 0.45, 0.65>, 0.45 pigment { color rgb 0.05 } }
  cylinder { <0.5, 1.5, 0>, <0.5, 1.7, 0>, 0.4 pigment { color rgb <1.0, 0.45, 0.1> } finish { emission 2.5 } }
  #for (k, -1, 1, 2)
    cylinder { <k * 1.1, 1.5, -0.5>, <k * 1.1, 2.8, -0.5>, 0.04 pigment { color rgb 0.1 } }
    cylinder { <k * 1.1, 1.5, 0.5>, <k * 1.1, 2.8, 0.5>, 0.04 pigment { color rgb 0.1 } }
  #end
  box { <-1.4, 2.8, -0.8>, <1.4, 2.95, 0.8>
    pigment { gradient x color_map { [0 color rgb <0.75, 0.10, 0.08>] [0.5 color rgb <0.75, 0.10, 0.08>] [0.5 color rgb <0.9, 0.86, 0.78>] [1 color rgb <0.9, 0.86, 0.78>] } scale 0.5 }
  }
  finish { diffuse 0.8 ambient 0 }
  rotate y * 20
  translate <-22, 0, -136>
}
light_source { <-22, 2.3, -136> color rgb <1.0, 0.5, 0.15> * 0.8 fade_distance 4 fade_power 2 }
Person(<-20.2, 0, -136.8>, 110)

// Lamp posts along the square: iron posts with three glass globes each, and a pool of light.
#macro LampPost(P)
  union {
    cylinder { <0, 0, 0>, <0, 4.2, 0>, 0.09 }
    cone { <0, 0, 0>, 0.25, <0, 0.8, 0>, 0.1 }
    cylinder { <-0.6, 4.1, 0>, <0.6, 4.1, 0>, 0.04 }
    pigment { color rgb <0.05, 0.05, 0.045> }
    finish { diffuse 0.6 ambient 0 specular 0.3 }
    translate P
  }
  sphere { P + <0, 4.55, 0>, 0.26 texture { pigment { color rgb <1.0, 0.84, 0.58> } finish { emission 3 diffuse 0 } } }
  sphere { P + <-0.6, 4.3, 0>, 0.2 texture { pigment { color rgb <1.0, 0.84, 0.58> } finish { emission 3 diffuse 0 } } }
  sphere { P + <0.6, 4.3, 0>, 0.2 texture { pigment { color rgb <1.0, 0.84, 0.58> } finish { emission 3 diffuse 0 } } }
  light_source { P + <0, 4.0, 0> color rgb <1.0, 0.72, 0.42> * 1.1 fade_distance 7 fade_power 2 }
#end
LampPost(<-21.5, 0, -168.5>)
LampPost(<-44, 0, -160>)
LampPost(<-14, 0, -170>)
LampPost(<26, 0, -128>)
LampPost(<58, 0, -116>)
LampPost(<-62, 0, -110>)

// the city round the square: dark houses, windows lit at random
#declare RC = seed(4242);
#declare Houses = union {
  #for (k, 0, 70)
    #local a = -70 + 250 * k / 70;
    #local d = 290 + 140 * rand(RC);
    #local hw = 14 + 16 * rand(RC);
    #local hh = 14 + 16 * rand(RC);
    box { <-hw, 0, -9>, <hw, hh, 9> rotate y * (-a + 90 + 20 * (rand(RC) - 0.5)) translate <d * cos(radians(a)), 0, d * sin(radians(a)) + 40> }
  #end
}
object {
  Houses
  texture { pigment { color rgb <0.05, 0.04, 0.04> } finish { diffuse 0.6 ambient 0 } }
  texture {
    pigment {
      cells
      color_map { [0 color rgbt <0, 0, 0, 1>] [0.88 color rgbt <0, 0, 0, 1>] [0.89 color rgbt <1.0, 0.75, 0.40, 0>] [1 color rgbt <1.0, 0.80, 0.50, 0>] }
      scale <2.2, 3.2, 2.2>
    }
    finish { emission 0.6 diffuse 0 }
  }
}
// umbrella pines at the edge of the square: a crown of needle tufts over a bare trunk
#macro Pine(P, h, r)
  #local RT = seed(int(P.x * 13 + P.z * 7 + 1000));
  union {
    cylinder { <0, 0, 0>, <0.8, h, 0.2>, 0.5 pigment { color rgb <0.10, 0.07, 0.05> } }
    #for (k, 0, 5)
      cylinder { <0.8, h - 1, 0.2>, <0.8 + (rand(RT) - 0.5) * 1.3 * r, h + 0.3 * r * rand(RT), 0.2 + (rand(RT) - 0.5) * 1.3 * r>, 0.22 pigment { color rgb <0.10, 0.07, 0.05> } }
    #end
    #for (k, 0, 90)
      sphere { <0.8 + (rand(RT) - 0.5) * 1.8 * r, h + (0.1 + 0.4 * rand(RT)) * r, 0.2 + (rand(RT) - 0.5) * 1.8 * r>, 0.18 * r
        scale <1, 0.45, 1>
        texture {
          pigment { color rgb <0.05, 0.08, 0.04> * (0.7 + 0.6 * rand(RT)) }
          normal { bumps 1.5 scale 0.4 }
          finish { diffuse 0.8 ambient 0 }
        }
      }
    #end
    translate P
  }
#end
Pine(<125, 0, -25>, 13, 8)
Pine(<150, 0, 25>, 15, 9)
Pine(<118, 0, -68>, 12, 8)
Pine(<175, 0, 70>, 14, 9)
Pine(<-130, 0, 190>, 14, 9)

// ---------------------------------------------------------------- lights
// warm floodlights on the ground, aimed up the facade; each leaves a gradient from a
// bright foot to a dimmer top, so the storeys read
#for (a, 150, 330, 10)
  #local Pf = <(EA + 22) * cos(radians(a)), 0.8, (EB + 22) * sin(radians(a))>;
  #local Pt = <(EA - 2) * cos(radians(a)), 30, (EB - 2) * sin(radians(a))>;
  light_source {
    Pf
    color rgb <1.0, 0.60, 0.26> * 1.5
    spotlight
    point_at Pt
    radius 22 falloff 40 tightness 3
    fade_distance 45 fade_power 2
  }
#end
// the glow from inside the bowl
#for (k, 0, 5)
  light_source {
    <(EA - 30) * cos(radians(60 * k + 20)), 14, (EB - 30) * sin(radians(60 * k + 20))>
    color rgb <1.0, 0.70, 0.36> * 2.0
    fade_distance 45 fade_power 2
  }
#end
// the bursts overhead light the square and the top of the walls in colour
light_source { <-40, 150, 20> color rgb <1.0, 0.70, 0.30> * 0.7 fade_distance 150 fade_power 2 }
light_source { <90, 170, 60> color rgb <1.0, 0.25, 0.25> * 0.6 fade_distance 150 fade_power 2 }
light_source { <50, 110, 30> color rgb <0.30, 0.50, 1.0> * 0.6 fade_distance 150 fade_power 2 }
light_source { <-500, 800, -900> color rgb <0.05, 0.06, 0.09> shadowless }
